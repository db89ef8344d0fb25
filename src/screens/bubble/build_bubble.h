#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// The reward bubble on the menu. After the coin counter, to which its coins fly.
void BuildRewardBubble(GameScene& scene);

}  // namespace dorvent::screens
