#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::shop {

/// The carousel of weapons that are earned by winning levels, while the coins test is on.
void BuildCarousel(GameScene& scene);

}  // namespace dorvent::shop
