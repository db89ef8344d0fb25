#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::liveops {

/// Adds the daily calendar: its controller, its button on the menu and its overview, in both looks.
/// It needs the reward handler and the notifications.
void BuildDailyRewards(GameScene& scene);

}  // namespace dorvent::liveops
