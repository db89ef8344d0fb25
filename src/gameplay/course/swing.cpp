/*
 * Swings about the resting rotation by a sine of the phase, which counts in periods: a quarter
 * gives the full angle.
 */
#include "gameplay/course/swing.h"

#include <cmath>

namespace dorvent::gameplay {

Quat Swing::RotationIn(float seconds) const {
  return rest_ * AngleAxis(angle * std::sin(2 * kPi * (phase + seconds / period)), axis);
}

void Swing::Update() {
  // Wrapping at 1 leaves the sine unchanged.
  phase = Repeat(phase + Time::Delta() / period, 1);
  object().SetLocalRotation(RotationIn(0));
}

}  // namespace dorvent::gameplay
