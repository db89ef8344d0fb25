#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

/// Hides its object for a while, and brings it back only if it was showing.
class Hider final : public Component {
 public:
  void HideIfActive() {
    active = object().activeSelf();
    object().SetActive(false);
  }

  void ShowIfItWasActive() {
    if (active) object().SetActive(true);
  }

 private:
  bool active = false;
};

}  // namespace dorvent::core
