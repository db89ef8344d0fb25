#pragma once

#include "engine/scene/component.h"

namespace dorvent::bonus {

/// Keeps its object on the target's position, after everything else has moved this frame.
class LateFollow final : public Component {
 public:
  void SetTarget(Object& target);

 private:
  void LateUpdate() override;

  Handle<Object> _targetTransform;
  bool _isActive = false;
};

}  // namespace dorvent::bonus
