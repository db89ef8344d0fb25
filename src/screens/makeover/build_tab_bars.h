#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

class UIMakeoverManager;

/// Gives the manager its menu controller, and adds the tabs of whichever bar is switched on. The
/// made-over bar goes before the older one.
void BuildTabBars(GameScene& scene, UIMakeoverManager& manager);

}  // namespace dorvent::screens
