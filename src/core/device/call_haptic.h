#pragma once

#include "engine/scene/component.h"
#include "platform/haptics.h"

namespace dorvent::core {

/// Plays haptics, with no limit on their rate, while the player has vibration switched on.
class CallHaptic final : public Component {
 public:
  /// The one created last, or null.
  static Handle<CallHaptic> aInstance();

  void HapticLight() { Play(platform::Haptic::LightImpact); }
  void HapticMedium() { Play(platform::Haptic::MediumImpact); }
  void HapticHeavy() { Play(platform::Haptic::HeavyImpact); }
  void HapticSuccess() { Play(platform::Haptic::Success); }
  void HapticFail() { Play(platform::Haptic::Failure); }

  /// Runs `action` at once, and keeps `running` set for `delay` seconds.
  Routine Delay(Action action, float delay);

  bool running = false;

 private:
  void OnCreate() override;
  static void Play(platform::Haptic haptic);
};

}  // namespace dorvent::core
