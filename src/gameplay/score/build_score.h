#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::gameplay {

/// Adds the scoring and all that is shown of it during the run. After the knife and the level.
void BuildScore(GameScene& scene);

}  // namespace dorvent::gameplay
