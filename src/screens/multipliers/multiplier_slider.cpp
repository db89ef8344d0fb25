/*
 * Moves the slider between its two points in an endless routine; starting it again replaces the
 * old routine.
 */
#include "screens/multipliers/multiplier_slider.h"

namespace dorvent::screens {

void MultiplierSlider::StartSlider() {
  StopSlider();
  motion_ = StartRoutine(Slide());
}

Routine MultiplierSlider::Slide() {
  for (float elapsed = 0;;) {
    elapsed += Time::Delta();
    // With a loop of 2.2 seconds, 1.1 reaches the end point and 1.65 is halfway back.
    const float _sliderValue = movementCurve.Evaluate(PingPong(elapsed / loopDuration, 0.5f));
    slider->SetLocalPosition(
        Lerp(startPoint->localPosition(), endPoint->localPosition(), _sliderValue));
    co_await NextFrame();
  }
}

}  // namespace dorvent::screens
