#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// The screen that follows a level's coins while knives are earned by playing.
void BuildKnifeFill(GameScene& scene);

}  // namespace dorvent::screens
