#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// The analytics, bound to the events of a level.
void BuildAnalytics(GameScene& scene);

}  // namespace dorvent::screens
