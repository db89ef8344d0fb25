#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::gameplay {

/// In the coins test, hangs a chest key over each level's checkpoint until the player holds three,
/// and adds the bar that takes it. Comes after the level.
void BuildKeys(GameScene& scene);

}  // namespace dorvent::gameplay
