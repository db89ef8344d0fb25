/*
 * Scrolls by moving the content's local position, which is the only record of where the view is.
 * Drags move it directly and add up in draggedThisFrame_, from which LateUpdate derives a
 * velocity. Once the finger is gone, LateUpdate carries that velocity on, slows it and pulls the
 * content back into Range. All of these movements pass through MoveTo, which holds locked axes
 * still and notifies subscribers.
 */
#include "engine/ui/scroll_view.h"

namespace dorvent::engine::ui {
namespace {

// Rates are for each second, and lengths in canvas units.
constexpr float kFriction = 2.5f;
constexpr float kBrakingPastEnd = 30;
constexpr float kFollowing = 25;
constexpr float kSpring = 12;
constexpr float kRestingSpeed = 8;
constexpr float kDragShareBeyondEnd = 0.35f;

}  // namespace

Vec2 ScrollView::position() const {
  const Area range = Range();
  return {InverseLerp(range.max.x, range.min.x, place().x),
          1 - InverseLerp(range.min.y, range.max.y, place().y)};
}

void ScrollView::CenterOn(const Rect& item) {
  Vec3 center(item.area().center(), 0);
  // Applies the pose of each object between the item and the view, which takes the center into the
  // view's own space.
  for (const Object* at = &item.object(); at && at != &object(); at = at->parent()) {
    center = at->localPosition() + at->localRotation() * (at->localScale() * center);
  }
  const Area range = Range();
  velocity_ = {};
  MoveTo(glm::clamp(place() + rect().area().center() - Vec2(center), range.min, range.max));
}

void ScrollView::OnDrag(const Finger& finger) {
  const Vec2 at = rect().FromScreenPoint(finger.position);
  // The first drag counts from where the finger went down, so the distance covered before it
  // became a drag is not lost.
  Vec2 step = at - fingerAt_.value_or(rect().FromScreenPoint(finger.startPosition));
  fingerAt_ = at;
  const Area range = Range();
  for (int axis = 0; axis < 2; ++axis) {
    const bool beyond = place()[axis] < range.min[axis] || place()[axis] > range.max[axis];
    if (beyond) step[axis] *= kDragShareBeyondEnd;
  }
  draggedThisFrame_ += step * axes();
  MoveTo(place() + step);
}

void ScrollView::LateUpdate() {
  if (!content) return;
  const float seconds = Time::UnscaledDelta();
  const Vec2 dragged = std::exchange(draggedThisFrame_, {});
  if (fingerAt_) {
    // Blends toward the latest speed, so that one uneven frame does not decide the fling. A frame
    // of zero length would divide by zero.
    if (seconds > 0) velocity_ = Lerp(velocity_, dragged / seconds, kFollowing * seconds);
    return;
  }
  const Area range = Range();
  Vec2 next = place() + velocity_ * seconds;
  for (int axis = 0; axis < 2; ++axis) {
    const float beyond = next[axis] - std::clamp(next[axis], range.min[axis], range.max[axis]);
    // The exponential makes the loss of speed depend on the time passed rather than on the number
    // of frames.
    velocity_[axis] *= std::exp(-(beyond == 0 ? kFriction : kBrakingPastEnd) * seconds);
    if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
    // At 60 frames a second, the spring takes back about 18% of the overshoot in each frame. The
    // last half unit is closed at once, as the decay alone would never quite reach the end.
    next[axis] -= std::abs(beyond) < 0.5f ? beyond : beyond * (1 - std::exp(-kSpring * seconds));
  }
  MoveTo(next);
}

Area ScrollView::Range() const {
  const Area view = rect().area();
  const Area inside = content->area();
  const Vec2 excess = glm::max(inside.size() - view.size(), Vec2(0));
  // The place at which both top left corners meet. Content 1500 taller than the view can rise by
  // 1500 from there, and wider content can move left by its excess.
  const Vec2 start = view.At(kTopLeft) - inside.At(kTopLeft);
  return {start - Vec2(excess.x, 0), start + Vec2(0, excess.y)};
}

void ScrollView::MoveTo(Vec2 target) {
  const Vec2 next = glm::mix(place(), target, glm::bvec2(horizontal, vertical));
  // Content at rest stops here, so subscribers are not called every frame.
  if (next == place()) return;
  content->object().SetLocalPosition({next, 0});
  onScrolled.Invoke(position());
}

void ScrollView::SetPosition(int axis, float position) {
  const Area range = Range();
  Vec2 target = place();
  // The ends are swapped because moving the content up or left shows what lies further down or
  // right, matching position().
  target[axis] = Lerp(range.max[axis], range.min[axis], position);
  velocity_[axis] = 0;
  MoveTo(target);
}

}  // namespace dorvent::engine::ui
