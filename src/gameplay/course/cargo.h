#pragma once

#include "engine/scene/component.h"

namespace dorvent::gameplay {

class KnifeTarget;

/// Takes a target that a belt has brought away: once it has been cut, or after a fall off the
/// belt's end.
class Cargo final : public Component {
 public:
  Handle<KnifeTarget> target;
  float endOfBelt = 0;  ///< World Z.

 private:
  void OnStart() override;
  Routine Ride();
};

}  // namespace dorvent::gameplay
