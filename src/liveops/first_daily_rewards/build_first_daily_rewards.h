#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::liveops {

/// The older daily rewards: the strip of five days, its reward panel and the menu's badge. It
/// needs the reward handler, the knife shop and the trail shop.
void BuildFirstDailyRewards(GameScene& scene);

}  // namespace dorvent::liveops
