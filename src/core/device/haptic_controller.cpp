/*
 * Passes a light tap on only when the interval since the last one has run out.
 */
#include "core/device/haptic_controller.h"

#include "core/values/game_values.h"
#include "engine/scene/device.h"

namespace dorvent::core {

void HapticController::OnCreate() {
  object().KeepAcrossLoads();
  // Chosen once, at creation: changing the public intervals later has no effect.
  hapticInterval = TheDevice().facts().isAndroid ? minHapticIntervalAndroid : minHapticIntervaliOS;
}

void HapticController::DoHapticLight() {
  if (!Values().vibrationOn.Value || Time::Now() < nextHapticTime) return;
  TheDevice().haptics().Play(platform::Haptic::LightImpact);
  // With 0.2 s, a tap at 10.0 blocks calls until 10.2; dropped calls do not extend the wait.
  nextHapticTime = Time::Now() + hapticInterval;
}

}  // namespace dorvent::core
