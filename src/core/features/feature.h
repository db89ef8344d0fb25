#pragma once

#include <functional>
#include <string>

#include "engine/namespace.h"

namespace dorvent::core {

/// One switch. It asks its source anew at every use, so it follows the remote configuration.
class Feature final {
 public:
  Feature() = default;
  Feature(std::string name, std::function<bool()> isEnabled);

  const std::string& name() const { return name_; }
  bool IsEnabled() const { return _isEnabledFunc(); }
  /// As IsEnabled, but a source that fails reads as off.
  explicit operator bool() const;

  /// For the debug panel. For the rest of the run the switch answers what this device has stored
  /// for it or, if nothing is stored, what it answers now.
  void FollowDeviceOverride();
  bool HasDeviceOverride() const;
  /// Stores the answer for this run and every later one that calls FollowDeviceOverride.
  void SetDeviceOverride(bool enabled) const;

 private:
  std::string OverrideKey() const { return name_ + "_Enabled"; }

  std::string name_;
  std::function<bool()> _isEnabledFunc;
};

}  // namespace dorvent::core
