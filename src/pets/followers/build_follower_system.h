#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::pets {

/// The follower knives: the manager, the knives' look on the pickup spots, the strip of the run
/// and the win screen's panel.
void BuildFollowerSystem(GameScene& scene);

}  // namespace dorvent::pets
