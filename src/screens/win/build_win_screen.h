#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// The win screen in both looks, its chain of steps and the coin spread. Call it after BuildMenu
/// and BuildAdverts.
void BuildWinScreen(GameScene& scene);

}  // namespace dorvent::screens
