#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// Adds the coin counter and the bare menu in both looks, with the managers that choose between
/// them. Before the screens and shops that fill in those managers.
void BuildMenu(GameScene& scene);

}  // namespace dorvent::screens
