#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/score.h"

namespace dorvent::engine {

inline constexpr int kSampleRate = 32000;

struct Wave {
  int channels = 1;
  std::vector<std::int16_t> samples;  ///< The channels take turns.
};

/// Renders a score with all its frequencies multiplied by `transpose`. The same seed gives the same
/// noise. Safe on any thread.
Wave Synthesize(const Score& score, float transpose, std::uint64_t seed);

}  // namespace dorvent::engine
