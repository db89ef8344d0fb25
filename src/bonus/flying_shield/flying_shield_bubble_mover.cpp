/*
 * Drives the bubble in two phases that hand over through _isMoving. MoveBubble starts EntryFlight,
 * which carries the bubble from startPoint to endPoint; when it ends, Update takes over and steers
 * by _direction within limits that OnStart measured from the border. An open popup pauses both
 * phases, and an active shield also stops Update. BubblePop sets _popped, which ends whichever
 * phase is running and bars a new flight.
 */
#include "bonus/flying_shield/flying_shield_bubble_mover.h"

#include <cmath>

#include "bonus/flying_shield/flying_shield_controller.h"
#include "core/config/remote_configuration.h"
#include "engine/animation/animator.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/device.h"
#include "engine/ui/rect.h"

namespace dorvent::bonus {
namespace {

constexpr float kTiny = 0.00001f;

// Normalising a zero vector divides by zero, and the resulting NaN would stay in the bubble's
// position for good.
Vec2 NormalisedOrZero(Vec2 v) {
  return glm::length(v) < kTiny ? Vec2(0) : glm::normalize(v);
}

/// The bubble breathes up and to the right and back.
Vec2 Sway(float amplitude) {
  return Vec2(1, 1) * amplitude * std::sin(3 * Time::Now());
}

}  // namespace

void FlyingShieldBubbleMover::OnStart() {
  _controller = object().GetComponent<FlyingShieldController>();
  if (!bubble || !border) return;
  const Vec2 area = border->size();
  const Vec2 own = bubble->size();
  // The limits hold the bubble's centre, so half its own size is taken off: a border 1000 wide and
  // a bubble 200 wide give -400 to 400.
  _upperLimit = area.y / 2 - own.y / 2;
  _lowerLimit = -_upperLimit;
  _rightLimit = area.x / 2 - own.x / 2;
  _leftLimit = -_rightLimit;
}

bool FlyingShieldBubbleMover::PopupOpen() const {
  return _controller && _controller->IsPopupActive();
}

void FlyingShieldBubbleMover::MoveBubble() {
  if (!bubble || _popped) return;
  bubble->object().SetActive(true);
  StartRoutine(EntryFlight());
}

Routine FlyingShieldBubbleMover::EntryFlight() {
  const float duration = Remote().FlyingShieldConfig.horizontalMovementDuration;
  float elapsed = 0;
  float diff = random_.Range(offsetChangeMin, offsetChangeMax);
  float offset = 0;
  float changeTime = 0;
  const float changeDuration = random_.Range(offsetChangeDurationMin, offsetChangeDurationMax);
  while (elapsed < duration) {
    co_await NextFrame();
    if (_popped || !bubble) co_return;
    // Skipped before elapsed grows, so the flight resumes where it stopped when the popup closes.
    if (PopupOpen()) continue;
    elapsed += Time::Delta();
    if (elapsed > changeTime + changeDuration) {
      diff = random_.Range(offsetChangeMin, offsetChangeMax);
      changeTime = elapsed;
    }
    offset += diff;
    const float along = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1;
    Vec2 position = startPoint + (endPoint - startPoint) * along + Vec2(0, offset) + Sway(2);
    if (position.y < _lowerLimit || position.y > _upperLimit) {
      // Reverses and damps the drift: with diff 2 and bounceForce 0.7, diff becomes -1.4, and
      // offset and this frame's position both drop by 1.4, so the next frame continues without a
      // jump.
      const float old = diff;
      diff = -(diff * bounceForce);
      offset -= old * bounceForce;
      position.y += diff;
    }
    bubble->SetAnchoredPosition(position);
  }
  _isMoving = true;
  _wobble = StartRoutine(Wobble());
}

Routine FlyingShieldBubbleMover::Wobble() {
  while (bubble) {
    co_await Seconds(wobbleInterval);
    if (!bubble) co_return;
    Object& target = bubble->object();
    // The sequence takes 1.5 seconds and is not awaited, so wobbleInterval counts from start to
    // start and must stay longer than that.
    Sequence(this)
        .Append(TweenScale(target, 0.8f, 0.25f))
        .Append(TweenScale(target, kWobblePeak, 0.25f))
        .Append(TweenScale(target, 1, 1))
        .SetEase(Ease::OutBounce);
  }
}

void FlyingShieldBubbleMover::Update() {
  if (!_isMoving || !bubble || PopupOpen()) return;
  if (_controller && _controller->IsShieldActive()) return;
  if (IsInBounds()) {
    if (Time::Now() - _movingStartTime > _movingDuration) MoveRandomly();
  } else {
    const Vec2 at = bubble->anchoredPosition();
    // Signs are forced rather than flipped: past the right limit (0.6, 0.8) becomes (-0.6, 0.8)
    // and stays so on further frames outside, where a flip would send it back out.
    Vec2 inward = _direction;
    if (at.x > _rightLimit) inward.x = -std::abs(inward.x);
    if (at.x < _leftLimit) inward.x = std::abs(inward.x);
    if (at.y > _upperLimit) inward.y = -std::abs(inward.y);
    if (at.y < _lowerLimit) inward.y = std::abs(inward.y);
    Move(inward);
  }
  const Vec2 c = NormalisedOrZero(_direction + Sway(0.5f));
  // Goes nine tenths of the way to the new heading: from (1, 0) to (0, 1) the step follows (0.1,
  // 0.9).
  const Vec2 step = (_lastDirection + (c - _lastDirection) * 0.9f) * speed * Time::Delta();
  bubble->SetAnchoredPosition(bubble->anchoredPosition() + step);
  _lastDirection = c;
}

bool FlyingShieldBubbleMover::IsInBounds() const {
  if (!bubble) return false;
  const Vec2 at = bubble->anchoredPosition();
  return at.x >= _leftLimit && at.x <= _rightLimit && at.y >= _lowerLimit && at.y <= _upperLimit;
}

void FlyingShieldBubbleMover::MoveRandomly() {
  Move(NormalisedOrZero(random_.InsideUnitCircle()));
}

void FlyingShieldBubbleMover::Move(Vec2 direction) {
  _isMoving = true;
  _direction = direction;
  _movingDuration = random_.Range(minMovingDuration, maxMovingDuration);
  _movingStartTime = Time::Now();
}

void FlyingShieldBubbleMover::StopMoving() {
  _isMoving = false;
}

void FlyingShieldBubbleMover::BubblePop() {
  if (_popped || !bubble) return;
  // Set first, so that a second call returns early and EntryFlight ends at its next frame.
  _popped = true;
  _isMoving = false;
  _wobble.Stop();
  Object& shown = bubble->object();
  // Child 0 stays visible because AnimatePop plays on its Animator; the half second below gives
  // that time to show.
  for (const int index : {2, 1}) {
    if (shown.childCount() > index) shown.child(index).SetActive(false);
  }
  if (object().childCount() > 0) object().child(0).SetActive(false);
  AnimatePop();
  CallAfter(0.5f, [this] {
    TheDevice().haptics().Play(platform::Haptic::LightImpact);
    if (bubble) bubble->object().SetActive(false);
  });
}

void FlyingShieldBubbleMover::AnimatePop() {
  Object& shown = bubble->object();
  if (shown.childCount() == 0) return;
  if (const auto animator = shown.child(0).GetComponent<Animator>()) animator->Play("Pop");
}

}  // namespace dorvent::bonus
