#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::bonus {

/// The wheel of fortune: its manager and prize list always, its entrance and level when it is on.
void BuildWheelOfFortune(GameScene& scene);

}  // namespace dorvent::bonus
