#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::liveops {

/// The community event, with its badge, popups, panel of the win screen and reward screen, when
/// either of its switches is on.
void BuildCommunityEvents(GameScene& scene);

}  // namespace dorvent::liveops
