#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::bonus {

/// The apple head, in its two forms: the ending that takes the place of some finishes, and the
/// chunks that some levels carry. Nothing while both are switched off.
void BuildAppleHead(GameScene& scene);

}  // namespace dorvent::bonus
