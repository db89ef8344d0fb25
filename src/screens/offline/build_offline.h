#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// For the loader scene: the guard, its popup and the house video last the whole run.
void BuildOfflineGuard();

/// Has the guard watch the connection while a level is played. Call it before the analytics are
/// built: they count the game at its start, and one that was allowed offline must stay so.
void BuildConnectionWatch(GameScene& scene);

}  // namespace dorvent::screens
