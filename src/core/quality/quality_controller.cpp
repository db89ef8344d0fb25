/*
 * Applies the level from the device table and the frame-rate target on creation; a second
 * component sets the same target when it starts.
 */
#include "core/quality/quality_controller.h"

#include "engine/render/quality.h"

namespace dorvent::core {

void QualityController::SetQualityLevel(int level) {
  auto& quality = Shared<Quality>();
  quality.SetLevel(level);
  // The name is read after the change, so the log shows the level in force.
  Log("Quality level '{}' has been set", quality.profile().name);
}

void QualityController::OnCreate() {
  Shared<Quality>().targetFrameRate = kTargetFrameRate;
  SetQualityLevel(_qualityConfig.GetAndroidLevel());
}

void TargetFrameRATE::OnQualityChange(int level) {
  Log("quality {}", level);
}

void TargetFrameRATE::OnStart() {
  auto& quality = Shared<Quality>();
  quality.targetFrameRate = kTargetFrameRate;
  OnQualityChange(quality.level());
}

}  // namespace dorvent::core
