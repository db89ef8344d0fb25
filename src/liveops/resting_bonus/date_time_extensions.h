#pragma once

#include "platform/date_time.h"

namespace dorvent::liveops::DateTimeExtensions {

/// Midnight at the start of its day, at its own offset.
DateTime BeginningOfTheDay(DateTime time);
/// The last tick before the next midnight.
DateTime EndOfTheDay(DateTime time);
/// Calendar days from the date of `subtractedTime` to the date of `time`, each as its own offset
/// shows it, so that the turn of a year and a change of zone count as the calendar does.
int CalendarDayDifference(DateTime time, DateTime subtractedTime);
bool IsMonthValid(int month);
bool IsYearValid(int year);
bool AreValidDateValues(int year, int month, int day);

}  // namespace dorvent::liveops::DateTimeExtensions
