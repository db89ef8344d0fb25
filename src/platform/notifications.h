#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/date_time.h"

namespace dorvent::platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  ///< From 0 (never shown) to 4 (interrupts).
};

struct Notification {
  std::string channel;
  std::string title;
  std::string body;
  DateTime fireTime;
  TimeSpan repeatInterval{};  ///< Zero fires once.
};

/// Local reminders. A desktop has no service that shows them once the game has closed, so here
/// they are only held and reported; a phone's service would be fed from the same schedule.
class Notifications final {
 public:
  /// Replaces a channel with the same id.
  void RegisterChannel(NotificationChannel channel);
  /// Its channel must have been registered.
  void Schedule(Notification notification);
  void CancelAll() { scheduled_.clear(); }

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  const std::vector<Notification>& scheduled() const { return scheduled_; }

  /// Told of each notification as it is scheduled.
  std::function<void(const Notification&)> observer;

 private:
  std::vector<NotificationChannel> channels_;
  std::vector<Notification> scheduled_;
};

}  // namespace dorvent::platform
