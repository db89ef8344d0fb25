#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// The extra-life panel and the lose screen in both looks, and the revive makeover. Call it after
/// BuildWinScreen.
void BuildLoseScreens(GameScene& scene);

}  // namespace dorvent::screens
