/*
 * Keeps the latest instance in shared state and sends haptics to the device only while vibration
 * is on.
 */
#include "core/device/call_haptic.h"

#include "core/values/game_values.h"
#include "engine/scene/device.h"

namespace dorvent::core {
namespace {

struct LatestCallHaptic {
  Handle<CallHaptic> instance;
};

}  // namespace

Handle<CallHaptic> CallHaptic::aInstance() {
  return Shared<LatestCallHaptic>().instance;
}

Routine CallHaptic::Delay(Action action, float delay) {
  running = true;
  if (action) action();
  // With a delay of 0 or less there is no wait, and running is cleared straight after the action.
  if (delay > 0) co_await Seconds(delay);
  running = false;
}

void CallHaptic::OnCreate() {
  Shared<LatestCallHaptic>().instance = this;
}

void CallHaptic::Play(platform::Haptic haptic) {
  if (Values().vibrationOn.Value) TheDevice().haptics().Play(haptic);
}

}  // namespace dorvent::core
