#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class VirtualCamera;
}

namespace dorvent::core {

/// Calms a shaking camera.
class ShakeItBaby final : public Component {
 public:
  Handle<VirtualCamera> cmv;

  /// Lowers the camera's noise by 1 a second until there is none.
  Routine ShakerShake();
};

}  // namespace dorvent::core
