#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// The classic menu's world bar, and the popup that unlocks the next world if the remote settings
/// ask for it. Comes after BuildMenu.
void BuildWorldScreens(GameScene& scene);

}  // namespace dorvent::screens
