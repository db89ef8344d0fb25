#pragma once

#include "liveops/giftbox/open_gift_screen.h"

namespace dorvent::bonus {

/// The boss's gift: the gift box flies in from the kill icon, pops, and leaves its one card, which
/// costs a video. It wears the look that is on when the scene is built.
class FlyingBossOpenGiftScreen final : public liveops::OpenGiftScreen {};

}  // namespace dorvent::bonus
