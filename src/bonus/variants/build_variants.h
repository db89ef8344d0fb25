#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::bonus {

/// Lets every level's finish carry the endings that the switches allow, and show the one that the
/// level has. Adds the cohort's debug label to the menu.
void BuildVariants(GameScene& scene);

}  // namespace dorvent::bonus
