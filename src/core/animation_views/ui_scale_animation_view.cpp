/*
 * Scales relative to the size found at initialization: an authored 2 with a multiplier of 0.5
 * gives 1. With `punch`, that product is the strength of the swell, not its goal.
 */
#include "core/animation_views/ui_scale_animation_view.h"

#include "engine/animation/object_tweens.h"

namespace dorvent::core {

void UiScaleAnimationView::InitializeInternal() {
  startScale = object().localScale();
}

void UiScaleAnimationView::RewindInternal() {
  object().SetLocalScale(startScale * fromMultiplier);
}

Tween UiScaleAnimationView::PlayInternal(bool forward) {
  const Vec3 scale = startScale * (forward ? toMultiplier : fromMultiplier);
  return punch ? PunchScale(object(), scale, duration) : TweenScale(object(), scale, duration);
}

}  // namespace dorvent::core
