#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// Call it after the builder of the game manager. Later listeners hear an event first, so a win is
/// then reported before the level number goes up.
void BuildAnalytics(GameScene& scene);

}  // namespace dorvent::screens
