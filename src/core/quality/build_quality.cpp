/*
 * Assembles the two objects behind quality control. One carries the component that sets the
 * device's level, the frame-rate controller and a listener to its changes; the other carries a
 * session driven by the level events.
 */
#include "core/quality/build_quality.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/quality/fps_controller.h"
#include "core/quality/fps_session.h"
#include "core/quality/quality_controller.h"

namespace dorvent::core {

void BuildQualityControl() {
  const QualityConfig config = QualityConfig::Load();
  Object& object = NewObject("Quality");
  object.Add<QualityController>(config);

  auto& controller = object.Add<FpsController>();
  controller.startQualityLevel = config.GetAndroidLevel();
  // With a table level of 2, both start and ceiling are 2.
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
