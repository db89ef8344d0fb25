#include "liveops/pickup_events/pickup_events_persistence_controller.h"

#include "core/device/time_tools.h"
#include "engine/scene/device.h"

namespace dorvent::liveops {

DateTime PickupEventsPersistenceController::GetTime(std::string_view key) const {
  const DateTime now = core::TimeTools::GetCurrentLocalTime();
  if (!HasKey(key)) return now;
  return core::TimeTools::LongToLocalTime(GetLong(key, core::TimeTools::LocalTimeToLong(now)));
}

void PickupEventsPersistenceController::SetTime(std::string_view key, DateTime time) {
  SetLong(key, core::TimeTools::LocalTimeToLong(time));
}

DateTime PickupEventsPersistenceController::EventStartTimestamp() const {
  return GetTime("eventStartTimestamp");
}

void PickupEventsPersistenceController::SetEventStartTimestamp(DateTime start) {
  SetTime("eventStartTimestamp", start);
}

DateTime PickupEventsPersistenceController::LastAppOpenTimestamp() const {
  return GetTime("lastAppOpenTimestamp");
}

void PickupEventsPersistenceController::SetLastAppOpenTimestamp(DateTime time) {
  SetTime("lastAppOpenTimestamp", time);
}

bool PickupEventsPersistenceController::HasNotificationAuthorization() const {
  return GetBool("hasNotificationAuthorization") || TheDevice().facts().isAndroid;
}

}  // namespace dorvent::liveops
