#include "engine/scene/device.h"

#include <limits>

#include "engine/scene/shared.h"
#include "engine/scene/time.h"

namespace dorvent::engine {
namespace {

/// Runs after every other system, so that what they store belongs to the same transaction.
class DeviceSystem final : public System {
 public:
  explicit DeviceSystem(
      std::shared_ptr<platform::Device> device = std::make_shared<platform::Device>())
      : System(std::numeric_limits<int>::max()),
        device_(std::move(device)),
        lastFrameTime_(Time::Precise().unscaled) {}

  /// Scenes still store things while they are unloaded, after OnQuit.
  ~DeviceSystem() override { device_->preferences().Flush(); }

  platform::Device& device() const { return *device_; }

 private:
  void BeginFrame() override {
    const double now = Time::Precise().unscaled;
    device_->BeginFrame(now - std::exchange(lastFrameTime_, now));
  }

  void EndFrame() override { device_->EndFrame(); }
  void OnPause(bool) override { device_->preferences().Flush(); }
  void OnQuit() override { device_->preferences().Flush(); }

  std::shared_ptr<platform::Device> device_;
  double lastFrameTime_;
};

}  // namespace

void UseDevice(std::shared_ptr<platform::Device> device) {
  Provide(std::make_shared<DeviceSystem>(std::move(device)));
}

platform::Device& TheDevice() {
  return Shared<DeviceSystem>().device();
}

platform::Preferences& Prefs() {
  return TheDevice().preferences();
}

DateTime LocalNow() {
  return TheDevice().clock().Now();
}

}  // namespace dorvent::engine
