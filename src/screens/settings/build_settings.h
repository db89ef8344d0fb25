#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// The gear at the top left of the menu, and the panel that it opens.
void BuildSettings(GameScene& scene);

}  // namespace dorvent::screens
