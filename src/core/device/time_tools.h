#pragma once

#include <cstdint>

#include "platform/date_time.h"

/// Wall-clock times in the device's zone, and the Unix seconds in which they are stored.
namespace dorvent::core::TimeTools {

DateTime GetCurrentLocalTime();
DateTime LongToLocalTime(std::int64_t seconds);
std::int64_t LocalTimeToLong(DateTime date);

}  // namespace dorvent::core::TimeTools
