/*
 * Compares day numbers for inequality, so a clock set back also counts: looks on days 7, 8, 8, 7
 * give false, true, false, true.
 */
#include "core/device/day_watch.h"

#include "core/device/time_tools.h"

namespace dorvent::core {

void DayWatch::Reset() {
  seen_ = TimeTools::GetCurrentLocalTime().dayNumber();
}

bool DayWatch::Turned() {
  const int today = TimeTools::GetCurrentLocalTime().dayNumber();
  const bool turned = seen_ && *seen_ != today;
  seen_ = today;
  return turned;
}

}  // namespace dorvent::core
