#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::liveops {

/// The welcome-back bonus: a panel over the menu when the player returns on a later day.
void BuildRestingBonus(GameScene& scene);

}  // namespace dorvent::liveops
