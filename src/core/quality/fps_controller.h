#pragma once

#include <string_view>

#include "core/managers/singleton_mb.h"

namespace dorvent::core {

/// Measures the frame rate over sessions, and steps the quality level down or up between them. It
/// lasts the whole run, and remembers its level for the next.
class FpsController final : public SingletonMB<FpsController> {
 public:
  static constexpr std::string_view kLevelKey = "FpsController_qualityLevel";
  static constexpr float FpsLower = 40;
  static constexpr float FpsHigher = 55;

  static int CurrentQualityLevel();
  void SetQualityLevel(int level);

  void OnSessionStart();
  /// A rate between the two bounds leaves the pending step as it was.
  void OnSessionEnd();
  /// Takes the pending step, which stays pending.
  void ApplyPendingChanges();

  int minimumQualityLevel = 0;
  int startQualityLevel = 0;     ///< While none is stored.
  int maximumQualityLevel = -1;  ///< Negative for the highest that there is.
  Callbacks<int> Change;

 private:
  void OnStart() override;
  void Update() override;
  int highestLevel() const;

  bool isSessionRecording = false;
  float sessionDuration = 0;  ///< Unscaled seconds.
  int sessionFrames = 0;
  int pendingQualityChange = 0;
};

}  // namespace dorvent::core
