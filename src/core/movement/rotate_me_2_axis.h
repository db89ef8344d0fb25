#pragma once

#include "engine/input/touch.h"
#include "engine/scene/component.h"

namespace dorvent::core {

/// Pitches and yaws its object smoothly after a finger, once it has been turned on.
class RotateMe2Axis final : public Component {
 public:
  bool invertAxis = false;
  bool DualJoystic = false;  ///< Only the right half of the screen turns it.
  float rotationSmooth = 0;
  float rotationSensitivity = 0;

  void TurnOn() { onOff = true; }

 private:
  void OnStart() override;
  void OnDisable() override;

  void RotateCam(const Finger& finger);
  void HandleRotation(const Finger& finger);

  bool onOff = false;
  float xRot = 0;
  float yRot = 0;
};

}  // namespace dorvent::core
