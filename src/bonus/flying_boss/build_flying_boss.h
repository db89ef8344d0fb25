#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::bonus {

/// The flying boss, when it is on: its manager, its template, its bars on the run and its gift.
void BuildFlyingBoss(GameScene& scene);

}  // namespace dorvent::bonus
