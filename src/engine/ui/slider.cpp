/*
 * Turns a finger's place along the track into a value, and shows that value through the fill and
 * the handle.
 */
#include "engine/ui/slider.h"

namespace dorvent::engine::ui {

void Slider::SetValue(float value) {
  // Written so that NaN, which fails the comparison, becomes minValue.
  value = value > minValue ? std::min(value, maxValue) : minValue;
  if (wholeNumbers) value = std::nearbyint(value);
  const float fraction = InverseLerp(minValue, maxValue, value);
  if (fill) fill->fillAmount = fraction;
  if (handle) handle->SetAnchor({fraction, 0.5f});
  // Stored before the call, so subscribers already read the new value.
  if (std::exchange(value_, value) != value) onValueChanged.Invoke(value);
}

void Slider::OnDrag(const Finger& finger) {
  const Area track = rect().area();
  const float x = rect().FromScreenPoint(finger.position).x;
  SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, x)));
}

}  // namespace dorvent::engine::ui
