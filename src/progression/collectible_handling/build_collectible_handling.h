#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::progression {

/// Adds the arbiter that shares the level's free pickup spots among the chest key, the word
/// quest's letter and the follower knives. It does nothing unless the word quest's later switch
/// is on, and must come before the features that it serves.
void BuildCollectibleHandling(GameScene& scene);

}  // namespace dorvent::progression
