/*
 * Takes the current time from LocalNow() and leaves the zone conversion of stored seconds to the
 * device's clock.
 */
#include "core/device/time_tools.h"

#include "engine/scene/device.h"
#include "platform/clock.h"

namespace dorvent::core {

DateTime TimeTools::GetCurrentLocalTime() {
  return LocalNow();
}

DateTime TimeTools::LongToLocalTime(std::int64_t seconds) {
  return TheDevice().clock().ToLocal(DateTime::FromUnixSeconds(seconds));
}

std::int64_t TimeTools::LocalTimeToLong(DateTime date) {
  return date.unixSeconds();
}

}  // namespace dorvent::core
