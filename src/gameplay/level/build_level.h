#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::gameplay {

/// The level generator with its start platform and finish, and the answer to the knife's death.
/// Comes after the knife.
void BuildLevel(GameScene& scene);

}  // namespace dorvent::gameplay
