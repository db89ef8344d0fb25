/*
 * Picks what to fade once, at initialization, and then sets or tweens its alpha between two
 * multiples of a captured start value. A group authored at 0.8 with a `to` of 0.5 ends at 0.4.
 */
#include "core/animation_views/fade_animation_view.h"

#include "engine/ui/image.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"

namespace dorvent::core {

void FadeAnimationView::InitializeInternal() {
  const Handle<ui::Graphic> image = object().GetComponent<ui::Image>();
  const Handle<ui::Graphic> text = object().GetComponent<ui::Text>();
  graphic_ = text ? text : image;
  group_ = object().GetComponent<ui::Group>();
  if (graphic_) {
    startValue = (image ? image : text)->color.a;
  } else if (group_) {
    startValue = group_->alpha;
  }
}

void FadeAnimationView::RewindInternal() {
  if (graphic_) {
    graphic_->color.a = startValue * from;
  } else if (group_) {
    group_->alpha = startValue * from;
  }
}

Tween FadeAnimationView::PlayInternal(bool forward) {
  const float alpha = startValue * (forward ? to : from);
  if (graphic_) return ui::TweenFade(*graphic_, alpha, duration);
  // With nothing to fade the tween is empty, and the base class still finishes the play by time.
  return group_ ? ui::TweenFade(*group_, alpha, duration) : Tween();
}

}  // namespace dorvent::core
