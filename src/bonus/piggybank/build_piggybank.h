#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::bonus {

/// The piggy bank's bar on both win screens, its way into the piggy bank's level, and its hold on
/// that level's number and multiplier. Nothing while its switch is off.
void BuildPiggybank(GameScene& scene);

}  // namespace dorvent::bonus
