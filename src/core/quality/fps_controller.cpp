/*
 * Counts frames and unscaled time while a session records, and turns their average into a pending
 * step when it ends. The step waits until ApplyPendingChanges, which checks the bounds, stores the
 * new level and announces it. OnStart reads the stored level back.
 */
#include "core/quality/fps_controller.h"

#include <algorithm>
#include <utility>

#include "engine/render/quality.h"
#include "engine/scene/device.h"

namespace dorvent::core {

int FpsController::CurrentQualityLevel() {
  return Shared<Quality>().level();
}

void FpsController::SetQualityLevel(int level) {
  Log("Setting quality level to {}", Quality::ProfileOf(level).name);
  Shared<Quality>().SetLevel(level);
  // Listeners get the level read back from Quality, not the one asked for.
  Change.Invoke(CurrentQualityLevel());
}

void FpsController::OnSessionStart() {
  isSessionRecording = true;
  sessionDuration = 0;
  sessionFrames = 0;
  Log("Start recording FPS session");
}

void FpsController::OnSessionEnd() {
  // The first end clears the flag, so ending a session twice measures it once. A session without
  // any time is dropped before the division.
  if (!std::exchange(isSessionRecording, false) || sessionDuration <= 0) return;
  const float average = static_cast<float>(sessionFrames) / sessionDuration;
  // For example, 1800 frames in 60 seconds give 30, which is below 40 and asks for a step down.
  if (average < FpsLower) pendingQualityChange = -1;
  if (average > FpsHigher) pendingQualityChange = 1;
  Log("End recording FPS session; result: {0:.1f} FPS, {1}", average, pendingQualityChange);
}

void FpsController::ApplyPendingChanges() {
  if (pendingQualityChange == 0) return;
  const int level = CurrentQualityLevel() + pendingQualityChange;
  if (level < minimumQualityLevel || level > highestLevel()) return;
  Prefs().SetInt(kLevelKey, level);
  Prefs().Save();
  SetQualityLevel(level);
}

int FpsController::highestLevel() const {
  return maximumQualityLevel < 0 ? Quality::kLevelCount - 1 : maximumQualityLevel;
}

void FpsController::OnStart() {
  object().KeepAcrossLoads();
  // The bound may have dropped since the level was stored, and no step leads back from far above
  // it.
  SetQualityLevel(std::min(Prefs().GetInt(kLevelKey, startQualityLevel), highestLevel()));
}

void FpsController::Update() {
  if (!isSessionRecording) return;
  sessionDuration += Time::UnscaledDelta();
  ++sessionFrames;
}

}  // namespace dorvent::core
