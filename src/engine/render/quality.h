#pragma once

#include <string_view>

#include "engine/namespace.h"

namespace dorvent::engine {

enum class AntiAliasing { None, EdgeFilter, Multisample };

struct QualityProfile {
  std::string_view name;
  int shadowMapSize = 0;  ///< 0 for no shadows.
  bool softShadows = false;
  AntiAliasing antiAliasing = AntiAliasing::None;
};

/// The quality level that the run is drawn at: `Shared<Quality>()`.
class Quality final {
 public:
  static constexpr int kLevelCount = 4;
  static constexpr int kDefaultLevel = 2;

  /// Levels count from 0, the cheapest; one out of range stands for the nearest.
  static const QualityProfile& ProfileOf(int level);

  /// The most frames a second that a window draws; 0 leaves it to the display.
  int targetFrameRate = 0;

  void SetLevel(int level);
  int level() const { return level_; }
  const QualityProfile& profile() const { return ProfileOf(level_); }

 private:
  int level_ = kDefaultLevel;
};

}  // namespace dorvent::engine
