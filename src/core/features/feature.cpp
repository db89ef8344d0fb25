/*
 * Wraps a yes-or-no source that can be replaced at run time by a value stored on the device.
 */
#include "core/features/feature.h"

#include <exception>
#include <utility>

#include "engine/scene/device.h"

namespace dorvent::core {

Feature::Feature(std::string name, std::function<bool()> isEnabled)
    : name_(std::move(name)), _isEnabledFunc(std::move(isEnabled)) {}

Feature::operator bool() const {
  // A default-constructed Feature has an empty function, and calling it throws
  // std::bad_function_call, which reads as off here but escapes from IsEnabled.
  try {
    return IsEnabled();
  } catch (const std::exception&) {
    return false;
  }
}

void Feature::FollowDeviceOverride() {
  // IsEnabled() is evaluated before the assignment, so the old source supplies the default. If it
  // answers true and nothing is stored, GetInt returns 1 and the switch stays on; a stored 0 turns
  // it off.
  _isEnabledFunc = [key = OverrideKey(), defaultState = IsEnabled()] {
    return Prefs().GetInt(key, defaultState ? 1 : 0) == 1;
  };
}

bool Feature::HasDeviceOverride() const {
  return Prefs().HasKey(OverrideKey());
}

void Feature::SetDeviceOverride(bool enabled) const {
  Prefs().SetInt(OverrideKey(), enabled ? 1 : 0);
  Prefs().Save();
}

}  // namespace dorvent::core
