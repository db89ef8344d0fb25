#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::shop {

/// The chests that a level's keys open, while the coins test is on.
void BuildChestPage(GameScene& scene);

}  // namespace dorvent::shop
