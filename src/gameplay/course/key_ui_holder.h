#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::gameplay {

/// The bar of keys: it drops in when one is picked up, takes it into its next slot and withdraws.
class KeyUIHolder final : public Component {
 public:
  static constexpr std::string_view kDropState = "UiKeyHolderDropAnimation";
  static constexpr float kFlightSeconds = 0.8f;

  /// The key has already been counted. Beyond the last slot, it goes to the last.
  void KeyPickedUP(Object& key);

  std::vector<Handle<Object>> keysEmpty;
  std::vector<Handle<Object>> keysFilled;
  /// On a child. Its state kDropState drops the bar in.
  Handle<Animator> dropAnimator;
  float vectorLength = 8;  ///< How far from the camera the key's flight ends.
  Vec3 worldPosition;      ///< Where that is now.

 private:
  void OnCreate() override;

  Routine FlyIn(Handle<Object> key, int slot);
};

}  // namespace dorvent::gameplay
