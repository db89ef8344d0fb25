/*
 * Slides between three anchored positions fixed at initialization: the authored place, and one
 * screen width from it on the sides chosen for entry and exit. A later change of screen size does
 * not move them.
 */
#include "core/animation_views/move_animation_view.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tweens.h"

namespace dorvent::core {
namespace {

Vec2 OneScreenToward(MoveAnimationView::Directions direction) {
  // Pixels become canvas units: 1080 pixels at a scale factor of 2 are 540.
  const float width = static_cast<float>(Screen::Size().x) / ui::Canvas::ScaleFactor();
  return {direction == MoveAnimationView::Directions::Left ? -width : width, 0};
}

}  // namespace

void MoveAnimationView::InitializeInternal() {
  currentPos = ui::RectOf(object()).anchoredPosition();
  inPos = currentPos + OneScreenToward(inPosition);
  outPos = currentPos + OneScreenToward(outPosition);
}

void MoveAnimationView::RewindInternal() {
  ui::RectOf(object()).SetAnchoredPosition(inPos);
}

Tween MoveAnimationView::PlayInternal(bool forward) {
  return ui::TweenAnchored(ui::RectOf(object()), forward ? currentPos : outPos, duration);
}

}  // namespace dorvent::core
