/*
 * Does calendar arithmetic on dates and range checks on date parts.
 */
#include "liveops/resting_bonus/date_time_extensions.h"

#include <chrono>

namespace dorvent::liveops::DateTimeExtensions {

DateTime BeginningOfTheDay(DateTime time) {
  return time.StartOfDay();
}

DateTime EndOfTheDay(DateTime time) {
  return time.StartOfDay() + std::chrono::days(1) - TimeSpan(1);
}

int CalendarDayDifference(DateTime time, DateTime subtractedTime) {
  // From 31 December 23:50 to 1 January 00:10 is 1 day; an earlier `time` gives a negative number.
  return time.dayNumber() - subtractedTime.dayNumber();
}

bool IsMonthValid(int month) {
  return month >= 1 && month <= 12;
}

bool IsYearValid(int year) {
  return year >= 1 && year <= 9999;
}

bool AreValidDateValues(int year, int month, int day) {
  // Checked first because the last day needs a valid month: February 2023 ends on the 28th, so 29
  // fails, while 2024 accepts it.
  if (!IsYearValid(year) || !IsMonthValid(month)) return false;
  const std::chrono::year_month_day_last last{
      std::chrono::year(year), std::chrono::month_day_last(std::chrono::month(month))};
  return day >= 1 && day <= static_cast<int>(static_cast<unsigned>(last.day()));
}

}  // namespace dorvent::liveops::DateTimeExtensions
