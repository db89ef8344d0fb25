#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::bonus {

/// The bubble that offers a shield on the start screen, its popup, and the shield on the knife.
void BuildFlyingShield(GameScene& scene);

}  // namespace dorvent::bonus
