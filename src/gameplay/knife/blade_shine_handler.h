#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::gameplay {

/// Flashes the blade each time it swings through the shine direction.
class BladeShineHandler final : public Component {
 public:
  void DisableAnimatorOnEnd();

  Handle<Animator> bladeShineAnimator;  ///< Disabled while idle.
  float shineAngle = 0.0f;              ///< Degrees about X, from the course direction.

 private:
  void Update() override;

  bool shinedOnce = false;
};

}  // namespace dorvent::gameplay
