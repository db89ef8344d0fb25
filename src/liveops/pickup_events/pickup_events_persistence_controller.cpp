/*
 * Keeps the event's two times as whole numbers in the preferences, converting them on the way in
 * and out. A key that was never stored reads as the current time, and reading stores nothing, so
 * that answer moves with the clock until a time is set. The repair step looks at the stored text
 * instead, because only the text shows whether it was a number at all.
 */
#include "liveops/pickup_events/pickup_events_persistence_controller.h"

#include <charconv>
#include <string>

#include "core/device/time_tools.h"
#include "engine/scene/device.h"
#include "platform/log.h"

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

void PickupEventsPersistenceController::ReplaceDamagedTimes(DateTime now) {
  for (const std::string_view key : {"eventStartTimestamp", "lastAppOpenTimestamp"}) {
    // A missing key is left missing, so that it goes on reading as now instead of being fixed at
    // this moment.
    if (!HasKey(key)) continue;
    const std::string text = GetString(key);
    const char* const end = text.data() + text.size();
    std::int64_t seconds = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    // The whole text has to parse. "12x" stops early and a number too large for 64 bits sets the
    // error, so both are replaced; "-5" is kept.
    if (error == std::errc() && stop == end && !text.empty()) continue;
    LogWarning("[PickupEventsPersistenceController] \"{}\" is not a time: \"{}\"; now it is",
               GetKey(key), text);
    SetTime(key, now);
  }
}

bool PickupEventsPersistenceController::HasNotificationAuthorization() const {
  return GetBool("hasNotificationAuthorization") || TheDevice().facts().isAndroid;
}

}  // namespace dorvent::liveops
