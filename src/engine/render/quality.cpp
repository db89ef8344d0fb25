/*
 * Holds the fixed table of quality profiles and clamps levels, so that no lookup falls outside it.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <array>

namespace dorvent::engine {
namespace {

// A row's position is its level, so High is the default; reordering rows changes what a level
// number means.
constexpr std::array<QualityProfile, Quality::kLevelCount> kProfiles{{
    {"Low", 0, false, AntiAliasing::None},
    {"Medium", 1024, false, AntiAliasing::None},
    {"High", 1536, false, AntiAliasing::EdgeFilter},
    {"Best", 2048, true, AntiAliasing::Multisample},
}};

int NearestLevel(int level) {
  return std::clamp(level, 0, Quality::kLevelCount - 1);
}

}  // namespace

const QualityProfile& Quality::ProfileOf(int level) {
  return kProfiles[NearestLevel(level)];
}

void Quality::SetLevel(int level) {
  level_ = NearestLevel(level);
}

}  // namespace dorvent::engine
