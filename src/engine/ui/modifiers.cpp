/*
 * Modifiers change what is handed down to an object and those beneath it, or give a matrix that is
 * used for drawing only. Group multiplies alpha and combines flags with "and", so it can restrict
 * what came from above but not restore it. Copies of a look get a component only if it is enabled
 * here.
 */
#include "engine/ui/modifiers.h"

#include "engine/ui/canvas.h"

namespace dorvent::engine::ui {

void Group::Modify(Inherited& inherited) const {
  inherited.alpha *= Clamp01(alpha);
  inherited.interactable = inherited.interactable && interactable;
  inherited.takesInput = inherited.takesInput && blocksInput;
}

void Group::CopyLookTo(Object& copy) const {
  if (enabled()) copy.Add<Group>().alpha = alpha;
}

void Mask::CopyLookTo(Object& copy) const {
  if (enabled()) copy.Add<Mask>().radius = radius;
}

namespace {

/// Below this share of its size, a kept object is not worth undoing the scale for.
constexpr float kSmallestShare = 0.01f;

}  // namespace

// Multiplies the scales of the parents below the canvas, leaving out the object's own. Under
// parents at 0.5 and 0.8 the share is 0.4: the object is drawn 2.5 times larger and its alpha is
// multiplied by 0.4.
void KeepsFullSize::Modify(Inherited& inherited) const {
  Vec2 scale(1);
  for (const Object* above = object().parent(); above && !above->GetComponent<Canvas>();
       above = above->parent()) {
    scale *= Vec2(above->localScale());
  }
  const float share = std::min(std::abs(scale.x), std::abs(scale.y));
  // Returning here also keeps a scale near zero out of the division below.
  if (share < kSmallestShare) {
    inherited.alpha = 0;
    return;
  }
  inherited.alpha *= Clamp01(share);
  inherited.toClip *= AboutCenter(rect().area(), 1.0f / scale);
}

void KeepsFullSize::CopyLookTo(Object& copy) const {
  if (enabled()) copy.Add<KeepsFullSize>();
}

Mat4 Flourish::DrawnMovement() const {
  const double periods = Time::Precise().unscaled / period;
  const auto phase = static_cast<float>(periods - std::floor(periods));
  const float wave = std::sin(2 * kPi * phase);
  switch (kind) {
    case Kind::Pulse:
      // With an amount of 0.1 the size runs between 1 and 1.1, never below its own.
      return AboutCenter(rect().area(), Vec2(1 + amount * (wave + 1) / 2));
    case Kind::Bob:
      return Compose({0, amount * wave, 0}, {}, Vec3(1));
    case Kind::Wiggle: {
      // A short shake, then a rest.
      const float shake = Clamp01(phase * 3);
      // Three swings under an envelope fill the first third of the period; then shake stays at 1,
      // where both sines vanish.
      const float degrees = amount * std::sin(6 * kPi * shake) * std::sin(kPi * shake);
      return AboutCenter(rect().area(), Vec2(1), degrees);
    }
    case Kind::Spin:
      // Uses all periods rather than the phase, or a turn of 90 degrees a period would jump back
      // at each new one.
      return AboutCenter(rect().area(), Vec2(1),
                         static_cast<float>(-std::fmod(periods * amount, 360)));
  }
  return {};
}

void Flourish::CopyLookTo(Object& copy) const {
  if (enabled()) copy.Add<Flourish>(kind, amount, period);
}

Mat4 AboutCenter(const Area& area, Vec2 scale, float degrees) {
  const Vec3 center(area.center(), 0);
  return glm::translate(Compose(center, Euler(0, 0, degrees), {scale, 1}), -center);
}

}  // namespace dorvent::engine::ui
