#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::progression {

/// While its test is on, the leaderboard takes the place of the win screen, in both looks.
void BuildDynamicLeaderboard(GameScene& scene);

}  // namespace dorvent::progression
