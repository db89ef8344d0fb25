/*
 * Loops an object's scale along a curve, one step a frame, until stopped.
 */
#include "screens/multipliers/breathe_effect.h"

#include "engine/animation/object_tweens.h"

namespace dorvent::screens {

// Stopping first keeps a second call from leaving two loops on one scale.
void BreatheEffect::Play() {
  Stop();
  routine_ = StartRoutine(Breathe());
}

void BreatheEffect::ResetScale() {
  TweenScale(object(), 1, 0.5f);
}

Routine BreatheEffect::Breathe() {
  for (float elapsed = 0;;) {
    co_await NextFrame();
    elapsed += Time::Delta();
    object().SetLocalScale(scaleCurve.Evaluate(Repeat(elapsed / duration, 1)));
  }
}

}  // namespace dorvent::screens
