#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

/// A notice that unfolds sideways when it is activated, stays a second, folds up and deactivates.
class WarningPopUp final : public Component {
 private:
  void OnEnable() override;
};

}  // namespace dorvent::core
