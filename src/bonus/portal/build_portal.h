#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::bonus {

/// Leads the knife into the coin level beneath a course with a portal, through the portal and
/// by the offer at the finish, while portals are on. It needs the knife and the level.
void BuildPortal(GameScene& scene);

}  // namespace dorvent::bonus
