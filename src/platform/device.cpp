/*
 * Builds the machine's services as one set, either real or simulated, and drives them once a
 * frame. BeginFrame and EndFrame are meant to enclose the game's work, so that changed preferences
 * are committed together.
 */
#include "platform/device.h"

#include "platform/system_network.h"

namespace dorvent::platform {

Device::Device(Kind kind, const std::filesystem::path& dataFolder, PreferenceCheck check)
    : kind_(kind),
      files_(dataFolder),
      preferences_(dataFolder.empty()
                       ? std::make_unique<Preferences>()
                       : std::make_unique<Preferences>(dataFolder, std::move(check))),
      haptics_(kind == Kind::Real) {
  if (kind == Kind::Real) {
    clock_ = std::make_unique<SystemClock>();
    network_ = std::make_unique<SystemNetwork>();
    facts_ = ReadDeviceFacts();
  } else {
    clock_ = std::make_unique<SimulatedClock>();
    network_ = std::make_unique<SimulatedNetwork>();
  }
}

void Device::BeginFrame(double seconds) {
  // The clock moves before the network is pumped, so replies completed in this frame see its new
  // time.
  if (kind_ == Kind::Simulated) simulatedClock().Advance(SpanOfSeconds(seconds));
  network_->Pump();
}

void Device::EndFrame() {
  preferences_->Commit();
}

}  // namespace dorvent::platform
