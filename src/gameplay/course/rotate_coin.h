#pragma once

#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Turns its object slowly about its own up axis.
class rotateCoin final : public Component {
 private:
  static constexpr float kDegreesPerStep = 0.75f;

  void PhysicsUpdate() override {
    object().SetLocalRotation(
        glm::normalize(object().localRotation() * AngleAxis(kDegreesPerStep, kUp)));
  }
};

}  // namespace dorvent::gameplay
