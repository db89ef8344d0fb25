/*
 * Keeps a single repeating reminder scheduled on the device. Both public calls first make sure
 * that the channel is registered, so a feature may schedule without having asked for
 * authorization. Scheduling clears what was there and then adds the new reminder.
 */
#include "liveops/notifications/notification_controller.h"

#include <cmath>

#include "engine/scene/device.h"
#include "platform/log.h"
#include "platform/notifications.h"

namespace dorvent::liveops {
namespace {

constexpr std::string_view kClassName = "NotificationController";

}  // namespace

Promise NotificationController::RequestNotificationAuthorization() {
  RegisterChannel();
  const Promise promise;
  StartRoutine(RequestAccess(promise));
  return promise;
}

Routine NotificationController::RequestAccess(Promise promise) {
  Log("[{}] Requesting notification access", kClassName);
  promise.Resolve();
  co_return;
}

void NotificationController::CancelAndScheduleRepeating(int firstTriggerSeconds,
                                                        int intervalSeconds,
                                                        const std::string& title,
                                                        const std::string& body) {
  RegisterChannel();
  auto& notifications = TheDevice().notifications();
  // Cancelling comes first, or it would take the new reminder away as well. Without it, each call
  // would add one more repeating reminder.
  notifications.CancelAll();
  notifications.Schedule({
      .channel = std::string(kChannelId),
      .title = title,
      .body = body,
      .fireTime = LocalNow() + std::chrono::seconds(firstTriggerSeconds),
      .repeatInterval = std::chrono::seconds(intervalSeconds),
  });
  Log("[{}] Scheduling repeating notification:\r\nTitle:{}\r\nBody:{}\r\nInitial delay: "
      "{}h\r\nRepeating delay: {}h",
      kClassName, title, body, ToLoggedHours(firstTriggerSeconds), ToLoggedHours(intervalSeconds));
}

// Serves the log alone; the schedule keeps the exact seconds. 5400 seconds are 1.5 hours and 9000
// are 2.5, and both are logged as 2, while 1800 are logged as 0.
int NotificationController::ToLoggedHours(int seconds) {
  const float hours = static_cast<float>(seconds) / 60 / 60;
  // The default rounding mode takes halves to the even neighbour.
  return static_cast<int>(std::nearbyint(hours));
}

void NotificationController::RegisterChannel() {
  if (initialized) return;
  TheDevice().notifications().RegisterChannel({
      .id = std::string(kChannelId),
      .name = "Default Channel",
      .description = "Generic notifications",
      .importance = 3,
  });
  // Set after the call, so a registration that throws is tried again next time.
  initialized = true;
}

// BuildPickupEvents looks this controller up in the scene, so it has to be added before that runs.
void BuildNotifications(GameScene& scene) {
  scene.AddManager<NotificationController>("NotificationController");
}

}  // namespace dorvent::liveops
