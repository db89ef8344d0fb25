#include "liveops/resting_bonus/date_time_extensions.h"

#include <gtest/gtest.h>

namespace dorvent::liveops {
namespace {

using namespace std::chrono_literals;

DateTime At(int year, int month, int day, int hour, std::chrono::minutes offset = {}) {
  return *DateTime::FromCalendar(year, month, day, hour, 0, 0, offset);
}

TEST(CalendarDays, CountTheDatesAsWrittenAcrossYearsAndZones) {
  struct Case {
    DateTime now;
    DateTime then;
    int days;
  };
  const Case cases[] = {
      {At(2027, 1, 1, 0), At(2026, 12, 31, 23), 1},   // the turn of a year
      {At(2027, 2, 14, 9), At(2026, 12, 31, 9), 45},  // more than a month, over New Year
      {At(2028, 3, 1, 9), At(2028, 2, 28, 9), 2},     // a leap day between
      {At(2026, 6, 3, 23), At(2026, 6, 3, 0), 0},     // the same day, late
      {At(2026, 6, 3, 9), At(2026, 6, 4, 9), -1},     // a clock put back
      // Flown east overnight: the day is the one the clock on the wall shows.
      {At(2026, 6, 4, 1, 540min), At(2026, 6, 3, 20, -300min), 1},
      {At(2026, 6, 3, 23, -300min), At(2026, 6, 3, 8, 540min), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeExtensions::CalendarDayDifference(c.now, c.then), c.days)
        << c.now.ToRoundTripText() << " - " << c.then.ToRoundTripText();
  }
}

TEST(CalendarDays, TheEndOfADayIsItsLastTick) {
  const DateTime noon = At(2026, 12, 31, 12, 60min);
  const DateTime end = DateTimeExtensions::EndOfTheDay(noon);
  EXPECT_EQ(DateTimeExtensions::CalendarDayDifference(end, noon), 0);
  EXPECT_EQ(DateTimeExtensions::CalendarDayDifference(end + TimeSpan(1), noon), 1);
  EXPECT_EQ(DateTimeExtensions::BeginningOfTheDay(noon), At(2026, 12, 31, 0, 60min));
}

TEST(CalendarDays, TellValidDates) {
  EXPECT_TRUE(DateTimeExtensions::AreValidDateValues(2028, 2, 29));
  EXPECT_FALSE(DateTimeExtensions::AreValidDateValues(2027, 2, 29));
  EXPECT_FALSE(DateTimeExtensions::AreValidDateValues(2027, 13, 1));
  EXPECT_FALSE(DateTimeExtensions::AreValidDateValues(0, 1, 1));
  EXPECT_FALSE(DateTimeExtensions::AreValidDateValues(2027, 4, 31));
}

}  // namespace
}  // namespace dorvent::liveops
