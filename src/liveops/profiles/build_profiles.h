#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::liveops {

/// The generator of player profiles, the country lookup and the nickname draws, which every
/// ranking of generated players needs in its scene.
void BuildProfiles(GameScene& scene);

}  // namespace dorvent::liveops
