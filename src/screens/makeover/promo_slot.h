#pragma once

#include "engine/animation/tween.h"

namespace dorvent::screens {

// These do nothing in a scene that has no promotional slot.

void ShowPromo();
void HidePromo();
/// Now, and again after half a second, in case it was about to come up. Returns the second time.
Tween HidePromoTwice(const Owner& owner);

}  // namespace dorvent::screens
