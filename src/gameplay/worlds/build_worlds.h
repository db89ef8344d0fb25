#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::gameplay {

/// Surrounds each course that the level generator builds. Comes after BuildLevel.
void BuildWorlds(GameScene& scene);

}  // namespace dorvent::gameplay
