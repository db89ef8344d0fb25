#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::progression {

/// Adds the word quest, its word at the top of the run and its reward panel after the level, in
/// the look that is on, while either of its switches is on. It needs the reward kit, the
/// collectible spots and the win screen.
void BuildWordQuest(GameScene& scene);

}  // namespace dorvent::progression
