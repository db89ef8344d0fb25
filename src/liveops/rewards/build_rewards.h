#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::liveops {

/// Adds the RewardHandler, through which the live-ops features grant their prizes. It needs the
/// knife shop and the coin animations.
void BuildRewards(GameScene& scene);

}  // namespace dorvent::liveops
