#pragma once

#include <vector>

#include "engine/audio/score.h"

namespace dorvent::engine {

class Json;

// The formats are described in docs/sounds.md. Both readers throw DataError, and take `instruments`
// from assets/sounds/instruments.json.

struct EffectRecipe {
  Score score;
  std::vector<float> variants;  ///< The transposition of each; empty for a single sound.
  bool keepsPitch = false;      ///< See AudioClip.
};

EffectRecipe ReadEffect(const Json& recipe, const Json& instruments);

Score ReadMusic(const Json& piece, const Json& instruments);

}  // namespace dorvent::engine
