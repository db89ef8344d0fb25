#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

/// Spins its object about its own axes while it is enabled.
class Rotate final : public Component {
 public:
  Vec3 eulerAngles;  ///< Degrees a second at speed 1.
  float speed = 0;

 private:
  void Update() override;
};

}  // namespace dorvent::core
