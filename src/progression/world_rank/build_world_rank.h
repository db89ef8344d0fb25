#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::progression {

/// Adds the world rank to the win screen of each look, while its remote configuration enables it.
/// It stands where the win screen's multiplier and video would, so it goes in place of those.
void BuildWorldRank(GameScene& scene);

}  // namespace dorvent::progression
