#pragma once

#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Swings its object like a pendulum, about the rotation that it was created with.
class Swing final : public Component {
 public:
  /// The local rotation that many seconds from now.
  Quat RotationIn(float seconds) const;

  Vec3 axis = kRight;
  float angle = 0;   ///< Degrees to either side.
  float period = 1;  ///< Seconds there and back.
  float phase = 0;   ///< The share of a period that it has come.

 private:
  void OnCreate() override { rest_ = object().localRotation(); }
  void Update() override;

  Quat rest_;
};

}  // namespace dorvent::gameplay
