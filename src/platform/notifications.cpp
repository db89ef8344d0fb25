/*
 * Keeps channels and scheduled notifications in two lists, where a notification is accepted only
 * if its channel is already there.
 */
#include "platform/notifications.h"

#include <algorithm>

#include "platform/log.h"

namespace dorvent::platform {

void Notifications::RegisterChannel(NotificationChannel channel) {
  std::erase_if(channels_, [&](const NotificationChannel& old) { return old.id == channel.id; });
  channels_.push_back(std::move(channel));
}

void Notifications::Schedule(Notification notification) {
  if (std::ranges::count(channels_, notification.channel, &NotificationChannel::id) == 0) {
    LogError("The notification channel \"{}\" is not registered", notification.channel);
    return;
  }
  // Called before the move below empties the notification, so scheduled() does not yet include it.
  if (observer) observer(notification);
  scheduled_.push_back(std::move(notification));
}

}  // namespace dorvent::platform
