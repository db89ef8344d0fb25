#pragma once

#include <string>
#include <string_view>

#include "engine/async/promise.h"
#include "engine/scene/component.h"
#include "gameplay/game_scene.h"

namespace dorvent::liveops {

/// The one repeating reminder of the game. Whichever feature schedules last replaces what another
/// had scheduled.
class NotificationController final : public Component {
 public:
  static constexpr std::string_view kChannelId = "channel_id";

  /// Resolves in the same frame. No dialog is shown here: the stand-in needs no permission.
  Promise RequestNotificationAuthorization();
  /// Cancels every notification of the game, then schedules one that first fires
  /// `firstTriggerSeconds` from now and then every `intervalSeconds`.
  void CancelAndScheduleRepeating(int firstTriggerSeconds, int intervalSeconds,
                                  const std::string& title, const std::string& body);

  /// Seconds as whole hours, halves to the even neighbour, as the log shows them.
  static int ToLoggedHours(int seconds);

 private:
  void RegisterChannel();
  Routine RequestAccess(Promise promise);

  bool initialized = false;
};

/// Adds the controller that the reminders of the live-ops features go through.
void BuildNotifications(GameScene& scene);

}  // namespace dorvent::liveops
