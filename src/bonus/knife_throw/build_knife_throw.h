#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::bonus {

/// While the knife-throw finish is switched on: the spare knives on the course, their row on the
/// interface, the turning target at the finish and the offer of an extra throw. The finish itself
/// is chosen as each level is built. It needs the knife and the level.
void BuildKnifeThrow(GameScene& scene);

}  // namespace dorvent::bonus
