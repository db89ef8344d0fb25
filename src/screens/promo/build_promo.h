#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// The promotional slot, which is hidden when the level starts.
void BuildPromoSlot(GameScene& scene);

}  // namespace dorvent::screens
