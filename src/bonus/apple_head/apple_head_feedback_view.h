#pragma once

#include "bonus/apple_head/apple_head_ui_controller.h"
#include "gameplay/game_scene.h"

namespace dorvent::bonus {

/// What a cut apple or head shows: on the screen (the classic look) or beside the head (the
/// made-over look), the multiplier that the apples reached, the cross of a miss and the message.
AppleHeadUIController& BuildAppleHeadFeedback(GameScene& scene);

}  // namespace dorvent::bonus
