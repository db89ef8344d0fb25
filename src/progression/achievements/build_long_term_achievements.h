#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::progression {

/// The long-term achievements while their switch is on: the manager and its step of the win
/// screen, the menu's widget at the top of the right badge column, and the win screen's panel in
/// the look of the run.
void BuildLongTermAchievements(GameScene& scene);

}  // namespace dorvent::progression
