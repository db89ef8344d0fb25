/*
 * Checks calendar dates with an offset, time spans, and the clocks that turn stored text into
 * dates. The cases sit at the edges: a new year that falls between two offsets, numbers beyond the
 * calendar, texts that are almost right, and the night when summer time starts.
 */
#include "platform/clock.h"

#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

namespace dorvent::platform {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, ShowsTheCalendarOfItsOwnOffset) {
  // Half an hour before 2025 in UTC, so an offset of one hour moves it from day 366 to day 1.
  const DateTime utc = DateTime::FromUnixSeconds(1'735'687'800);
  EXPECT_EQ(utc.ToDayFirstText(), "31/12/2024 23:30:00");
  EXPECT_EQ(utc.dayOfYear(), 366);
  EXPECT_EQ(DateTime::FromUnixSeconds(0).utcTicks(), 621'355'968'000'000'000);

  const DateTime east = utc.WithOffset(1h);
  // Equality goes by the moment, not by the offset it is shown in.
  EXPECT_EQ(east, utc);
  EXPECT_EQ(east.dayOfYear(), 1);
  EXPECT_EQ(east.dayNumber() - utc.dayNumber(), 1);
  // One tick is 100 nanoseconds, which gives the last moment of the day.
  EXPECT_EQ((east.StartOfDay() + 24h - TimeSpan(1)).ToRoundTripText(),
            "2025-01-01T23:59:59.9999999+01:00");
}

TEST(DateTime, WildNumbersStopAtTheEndsOfTheCalendar) {
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()).year(), 9999);
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::min()).year(), 1);
  EXPECT_EQ((DateTime::FromUnixSeconds(0) - TimeSpan::min()).year(), 9999);
  EXPECT_EQ((DateTime::FromUnixSeconds(0) + SpanOfSeconds(-1e300)).year(), 1);
}

TEST(TimeSpanText, IsReadAndWritten) {
  // 76 hours are 3 days and 4 hours, and a fraction is written with seven digits only when there
  // is one.
  const std::pair<const char*, TimeSpan> cases[] = {
      {"00:05:00", 5min}, {"3.04:00:09", 76h + 9s}, {"-00:00:01.5000000", -1500ms}};
  for (const auto& [text, span] : cases) {
    EXPECT_EQ(FormatSpan(span), text);
    EXPECT_EQ(ParseSpan(text), span) << text;
  }
  // Among these, 24 hours and 60 minutes are out of range, and the last has more days than 64 bits
  // of ticks can hold.
  for (const char* text : {"", "24:00:00", "00:60:00", "00:05", "00:05:00 ", "99999999.00:00:00"}) {
    EXPECT_FALSE(ParseSpan(text)) << text;
  }
}

TEST(Clock, ReadsStoredTextsIntoItsZone) {
  SimulatedClock clock;
  clock.Set(clock.Now().WithOffset(-210min));
  const std::string expected = "2026-12-18T14:03:07.0000000-03:30";
  EXPECT_EQ(clock.ParseDayFirst("18/12/2026 14:03:07")->ToRoundTripText(), expected);
  // A text without an offset is read in the clock's zone; the others are converted, so 17:33:07Z
  // becomes 14:03:07 at -03:30.
  for (const char* text : {expected.c_str(), "2026-12-18T14:03:07", "2026-12-18T17:33:07Z",
                           "2026-12-18T19:33:07.0+02:00"}) {
    EXPECT_EQ(clock.ParseRoundTrip(text)->ToRoundTripText(), expected) << text;
  }
  for (const char* text :
       {"", "29/02/2026 10:00:00", "8/12/2026 14:03:07", "18/12/2026 14:03:07@"}) {
    EXPECT_FALSE(clock.ParseDayFirst(text)) << text;
  }
  for (const char* text : {"2026-12-18", "2026-13-18T14:03:07", "2026-12-18T14:03:07+1"}) {
    EXPECT_FALSE(clock.ParseRoundTrip(text)) << text;
  }
}

TEST(Clock, SystemZoneFollowsSummerTime) {
  // Clocks go from 02:00 to 03:00 on 29 March 2026, so the two times below get different offsets.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  const SystemClock clock;
  EXPECT_EQ(clock.ParseDayFirst("29/03/2026 01:30:00")->ToRoundTripText(),
            "2026-03-29T01:30:00.0000000+01:00");
  EXPECT_EQ(clock.ParseDayFirst("29/03/2026 03:30:00")->ToRoundTripText(),
            "2026-03-29T03:30:00.0000000+02:00");
  EXPECT_NEAR(clock.Now().unixSeconds(), std::time(nullptr), 5);
  unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace dorvent::platform
