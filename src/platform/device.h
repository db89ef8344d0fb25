#pragma once

#include <filesystem>
#include <memory>

#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/device_facts.h"
#include "platform/haptics.h"
#include "platform/network.h"
#include "platform/notifications.h"
#include "platform/preferences.h"

namespace dorvent::platform {

/// Everything that the game asks of the machine, but for its window.
class Device final {
 public:
  enum class Kind {
    Real,
    Simulated,  ///< Its clock, network and facts are the caller's to set.
  };

  /// With no folder, everything is kept in memory. Throws DataFolderInUse. See Preferences for
  /// the check.
  explicit Device(Kind kind = Kind::Simulated, const std::filesystem::path& dataFolder = {},
                  PreferenceCheck check = {});

  Preferences& preferences() { return *preferences_; }
  DataFolder& files() { return files_; }
  const Clock& clock() const { return *clock_; }
  Network& network() { return *network_; }
  Haptics& haptics() { return haptics_; }
  Notifications& notifications() { return notifications_; }
  DeviceFacts& facts() { return facts_; }

  /// These throw on a real device.
  SimulatedClock& simulatedClock() { return dynamic_cast<SimulatedClock&>(*clock_); }
  SimulatedNetwork& simulatedNetwork() { return dynamic_cast<SimulatedNetwork&>(*network_); }
  /// Puts another network in place of this device's, as a test does that reaches a server of its
  /// own through a simulated device. Replies still pending on the old one are abandoned.
  void UseNetwork(std::unique_ptr<Network> network) { network_ = std::move(network); }

  /// Completes web requests, and moves a simulated clock on by the frame's unscaled time.
  void BeginFrame(double seconds);
  /// Commits the preferences.
  void EndFrame();

 private:
  Kind kind_;
  DataFolder files_;  ///< Before the preferences: it holds the folder while they are written.
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Network> network_;
  Haptics haptics_;
  Notifications notifications_;
  DeviceFacts facts_;
};

}  // namespace dorvent::platform
