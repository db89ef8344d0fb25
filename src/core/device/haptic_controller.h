#pragma once

#include "core/managers/singleton_mb.h"

namespace dorvent::core {

/// Light taps for things that come in bursts, such as coins landing. Lives in the loader scene.
class HapticController final : public SingletonMB<HapticController> {
 public:
  /// Nothing while vibration is off. A call too soon after the last tap is dropped, not queued.
  void DoHapticLight();

  // Seconds of game time between two taps.
  float minHapticIntervaliOS = 0.01f;  ///< Also for every other platform.
  float minHapticIntervalAndroid = 0.2f;

 private:
  void OnCreate() override;

  float hapticInterval = 0.0f;
  float nextHapticTime = 0.0f;
};

}  // namespace dorvent::core
