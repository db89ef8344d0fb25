#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace dorvent::screens {

/// Pulses its object's scale.
class BreatheEffect final : public Component {
 public:
  void Play();
  void Stop() { routine_.Stop(); }
  void ResetScale();

  /// From the share of the loop to the scale.
  Curve scaleCurve{{0, 1}, {0.5f, 1.05f, Ease::InOutSine}, {1, 1, Ease::InOutSine}};
  float duration = 1.1f;

 private:
  Routine Breathe();

  TaskHandle routine_;
};

}  // namespace dorvent::screens
