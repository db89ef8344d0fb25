#include "core/quality/build_quality.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/quality/fps_controller.h"
#include "core/quality/quality_controller.h"

namespace dorvent::core {
namespace {

class FpsSession final : public Component {
 public:
  void Start() {
    controller_ = FpsController::Instance();
    if (controller_) controller_->OnSessionStart();
  }

  void End() {
    if (controller_) controller_->OnSessionEnd();
  }

 private:
  void OnDestroy() override { Conclude(); }
  void OnQuit() override { Conclude(); }

  void Conclude() {
    End();
    const auto controller = std::exchange(controller_, nullptr);
    if (!controller) return;
    const int before = FpsController::CurrentQualityLevel();
    controller->ApplyPendingChanges();
    const int after = FpsController::CurrentQualityLevel();
    if (after < before) controller->maximumQualityLevel = after;
  }

  Handle<FpsController> controller_;  ///< Set once there is a session.
};

}  // namespace

void BuildQualityControl() {
  const QualityConfig config = QualityConfig::Load();
  Object& object = NewObject("Quality");
  object.Add<QualityController>(config);

  auto& controller = object.Add<FpsController>();
  controller.startQualityLevel = config.GetAndroidLevel();
  controller.maximumQualityLevel = config.GetAndroidLevel();
  controller.Change.Add(object.Add<TargetFrameRATE>(), &TargetFrameRATE::OnQualityChange);
}

void BuildFpsSession() {
  auto& session = NewObject("FpsSession").Add<FpsSession>();
  Listen(Events().OnLevelStart, session, &FpsSession::Start);
  Listen(Events().OnGameSuccess, session, &FpsSession::End);
  Listen(Events().OnGameFailed, session, &FpsSession::End);
}

}  // namespace dorvent::core
