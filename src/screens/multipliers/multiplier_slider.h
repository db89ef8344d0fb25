#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace dorvent::screens {

/// Slides a pointer to and fro between two of its siblings.
class MultiplierSlider final : public Component {
 public:
  void StartSlider();
  void StopSlider() { motion_.Stop(); }

  Handle<Object> slider;
  Handle<Object> startPoint;
  Handle<Object> endPoint;
  /// Is given the share of the loop, which runs up to a half and back.
  Curve movementCurve{{0, 0}, {0.5f, 1, Ease::InOutSine}};
  float loopDuration = 2.2f;

 private:
  Routine Slide();

  TaskHandle motion_;
};

}  // namespace dorvent::screens
