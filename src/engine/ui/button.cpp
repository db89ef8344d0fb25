/*
 * Turns finger events into callbacks and a squash worked out from the time of the last press or
 * release, so no step per frame is needed. OnPointerUp acts only after an accepted press, which it
 * clears. It doesn't ask `interactable`, so a button switched off while held still releases.
 */
#include "engine/ui/button.h"

namespace dorvent::engine::ui {
namespace {

const Vec2 kSquash{0.04f, 0.09f};
constexpr float kPressSeconds = 0.05f;
constexpr float kReboundSeconds = 0.3f;

}  // namespace

void Button::OnPointerDown(const Finger&) {
  if (!interactable) return;
  pressed_ = true;
  changedAt_ = Time::Precise().unscaled;
  onPress.Invoke();
}

void Button::OnPointerUp(const Finger&) {
  if (!std::exchange(pressed_, false)) return;
  changedAt_ = Time::Precise().unscaled;
  onRelease.Invoke();
}

void Button::OnPointerClick(const Finger&) {
  if (!interactable) return;
  if (!silent) Shared<ButtonHooks>().onAnyClick.Invoke(*this);
  Click();
}

void Button::Modify(Inherited& inherited) const {
  inherited.greyed = inherited.greyed || (greysOut && !interactable);
}

Mat4 Button::DrawnMovement() const {
  const auto seconds = static_cast<float>(Time::Precise().unscaled - changedAt_);
  const float rebound = Clamp01(seconds / kReboundSeconds);
  if (!squashes || (!pressed_ && rebound == 1)) return {};
  // The release swings past rest: after 0.12 s rebound is 0.4 and depth -0.36, which draws the
  // height at 1.03.
  const float depth = pressed_ ? Lerp(0.4f, 1.0f, seconds / kPressSeconds)
                               : std::cos(2.5f * kPi * rebound) * (1 - rebound) * (1 - rebound);
  return AboutCenter(rect().area(), 1.0f - kSquash * depth);
}

}  // namespace dorvent::engine::ui
