#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::shop {

/// The layers on which coins fly to the counter. Call it after BuildMenu.
void BuildCoinAnimations(GameScene& scene);

}  // namespace dorvent::shop
