#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// The hidden gesture, and behind it the debug panel and the cheats. After the game manager.
void BuildDebugTools(GameScene& scene);

}  // namespace dorvent::screens
