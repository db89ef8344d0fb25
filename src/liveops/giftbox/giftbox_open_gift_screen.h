#pragma once

#include "liveops/giftbox/open_gift_screen.h"

namespace dorvent::liveops {

/// The gift box's own screen, on which its box flies in from the gift icon of the run. One for each
/// look.
class GiftboxOpenGiftScreen final : public OpenGiftScreen {};

}  // namespace dorvent::liveops
