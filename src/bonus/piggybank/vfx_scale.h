#pragma once

#include "engine/scene/component.h"

namespace dorvent::bonus {

/// Takes its parent's scale times the ratio as it starts.
class VFXScale final : public Component {
 public:
  float scaleRatio = 1;

 private:
  void OnStart() override;
};

}  // namespace dorvent::bonus
