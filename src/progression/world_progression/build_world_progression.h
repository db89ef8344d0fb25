#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::progression {

/// Adds world progression while its switch is on: the popup that stands for the level's heading on
/// the menu and fills at a win, the win screen's step, and the panel that welcomes a new world.
void BuildWorldProgression(GameScene& scene);

}  // namespace dorvent::progression
