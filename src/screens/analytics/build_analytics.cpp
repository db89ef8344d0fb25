/*
 * Adds the tracker to the level's scene as a manager and binds its methods to the game's events,
 * so that raising an event is enough to send its report.
 */
#include "screens/analytics/build_analytics.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "screens/analytics/tracking_in_game_events.h"

namespace dorvent::screens {

void BuildAnalytics(GameScene& scene) {
  using Tracking = TrackingInGameEvents;
  auto& tracking = scene.AddManager<Tracking>("TrackingInGameEvents");
  auto& events = Events();
  core::Listen(events.OnLevelStart, tracking, &Tracking::TrackLevelStarted);
  core::Listen(events.OnGameSuccess, tracking, &Tracking::OnLevelCompletedSuccess);
  // The handler takes no argument, so the cause must be given to SetDeathCause before the event is
  // raised.
  core::Listen(events.OnGameFailed, tracking, &Tracking::OnLevelFailed);
  core::Listen(events.OnLevelCutPercentage, tracking, &Tracking::LevelCutPercentage);
  core::Listen(events.OnRestartClicked, tracking, &Tracking::TrackRestartLevelClicked);
  core::Listen(events.OnExtraLifeRequest, tracking, &Tracking::TrackExtraLifeOffered);
  core::Listen(events.OnExtraLifeDeclined, tracking, &Tracking::TrackExtraLifeDeclined);
  core::Listen(events.OnRewardedVideoClicked, tracking, &Tracking::OnPlayerClickedReviveRW);
}

}  // namespace dorvent::screens
