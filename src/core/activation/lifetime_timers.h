#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

/// Deactivates its object some game time after each activation.
class DeactivateMeAfter final : public Component {
 public:
  float timer = 0;

 private:
  void OnEnable() override {
    CallAfter(timer, [this] { object().SetActive(false); });
  }
};

/// Destroys its object some game time after it is enabled.
class DestroyAfter final : public Component {
 public:
  float timer = 5;

 private:
  void OnEnable() override {
    CallAfter(timer, [this] { object().Destroy(); });
  }
};

}  // namespace dorvent::core
