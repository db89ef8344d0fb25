#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// The advertising manager and its companions, bound to the events of a level.
void BuildAdverts(GameScene& scene);

}  // namespace dorvent::screens
