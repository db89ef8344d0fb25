#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace dorvent::platform {

enum class Haptic { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

/// "light", "medium", "heavy", "success" or "failure".
std::string_view HapticName(Haptic haptic);

/// One-shot vibrations, on the device's own motor or a game controller's. With neither, nothing.
class Haptics final {
 public:
  /// A simulated device looks for no motor.
  explicit Haptics(bool useMotor);
  ~Haptics();

  void Play(Haptic haptic);

  /// From 0 (a dull thud) to 1 (a sharp tick), where a device has two motors.
  float frequency = 0.0f;
  /// Told of everything played, with or without a motor.
  std::function<void(Haptic)> observer;

 private:
  struct Motor;
  std::unique_ptr<Motor> motor_;
};

}  // namespace dorvent::platform
