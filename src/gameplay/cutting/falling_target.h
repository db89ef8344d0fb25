#pragma once

#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Lowers a target whose support was cut away, straight down until it stands again. Targets are
/// scenery rather than bodies, so that the tallest stack is rock steady and costs nothing.
class FallingTarget final : public Component {
 public:
  /// Lets go of the targets that stand on something with these bounds, and of those on them.
  static void ReleaseAbove(const Bounds& support);

 private:
  void Update() override;

  float hang_ = 0;  ///< Seconds until it drops.
  float speed_ = 0;
};

}  // namespace dorvent::gameplay
