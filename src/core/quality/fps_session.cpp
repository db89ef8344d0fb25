/*
 * Passes the start and end of a level on to the frame-rate controller, and has it take its step on
 * leaving.
 */
#include "core/quality/fps_session.h"

#include <utility>

#include "core/quality/fps_controller.h"

namespace dorvent::core {

void FpsSession::Start() {
  controller_ = FpsController::Instance();
  if (controller_) controller_->OnSessionStart();
}

void FpsSession::End() {
  if (controller_) controller_->OnSessionEnd();
}

void FpsSession::Conclude() {
  End();
  // Emptying the handle makes Conclude act once, even if both OnQuit and OnDestroy call it.
  const auto controller = std::exchange(controller_, nullptr);
  if (!controller) return;
  const int before = FpsController::CurrentQualityLevel();
  controller->ApplyPendingChanges();
  const int after = FpsController::CurrentQualityLevel();
  if (after < before) controller->maximumQualityLevel = after;
}

}  // namespace dorvent::core
