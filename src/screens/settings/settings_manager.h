#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace dorvent::core {
class BoolValue;
}

namespace dorvent::screens {

/// The settings panel. Game time stands still while it is open. It is built active, so that it is
/// created with the scene, and then closes itself.
class SettingsManager final : public Component {
 public:
  static constexpr std::string_view DefaultValueAppliedKey = "Settings_DefaultValueApplied";

  /// Whether this installation has had vibration switched off if its device is a weak one.
  static bool DefaultValueApplied();

  // Each flips its setting and saves.
  void SoundChange();
  void VibrationChange();

  Handle<Object> SoundOn;
  Handle<Object> SoundOff;
  Handle<Object> VibeOn;
  Handle<Object> VibeOFF;
  Handle<Object> RestorePurchases;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Flip(core::BoolValue& setting);
  void ShowSettings();
};

}  // namespace dorvent::screens
