#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::bonus {

/// The flying chest, when it is on: its manager, its template and its reward text.
void BuildFlyingChest(GameScene& scene);

}  // namespace dorvent::bonus
