#pragma once

#include "engine/input/touch.h"
#include "engine/scene/component.h"

namespace dorvent::core {

/// Turns its object about one of its own axes, steadily or after a finger.
class RotateMe final : public Component {
 public:
  enum class Directions { X, Y, Z };

  Directions myDirection = Directions::X;
  bool rotateContinuously = false;  ///< Otherwise a finger turns it.
  float rotationSpeed = 0;          ///< Degrees a second.

  bool invertAxis = false;        ///< For X only.
  bool DualJoystic = false;       ///< Only the right half of the screen turns it.
  bool rotationRecenter = false;  ///< It springs back when it is let go.

 private:
  void OnStart() override;
  void OnDisable() override;

  Routine Spin();
  Routine Recenter();
  void RotateCam(const Finger& finger);
  float AxisHandler(Directions direction, Vec2 movement) const;
  void Turn(float degrees);

  Vec3 rotationAxis;
};

}  // namespace dorvent::core
