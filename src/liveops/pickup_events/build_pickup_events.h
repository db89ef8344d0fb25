#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::liveops {

/// Adds the pickup events with their widget on the menu, their bar in levels and their reward
/// screen, each in both looks, while either of their A/B flags is on. It needs the reward kit, the
/// notifications and the collectible spots.
void BuildPickupEvents(GameScene& scene);

}  // namespace dorvent::liveops
