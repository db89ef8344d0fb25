#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dorvent::platform {

/// A length of time in ticks of 100 ns. Any coarser std::chrono duration converts to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Limited to about 10,000 years either way.
TimeSpan SpanOfSeconds(double seconds);
double TotalSeconds(TimeSpan span);
/// As "[-][d.]hh:mm:ss[.fffffff]".
std::string FormatSpan(TimeSpan span);
std::optional<TimeSpan> ParseSpan(std::string_view text);

/// An instant between the years 1 and 9999, with the offset from UTC in which it is shown.
/// Arithmetic stops at those limits and keeps the offset. Comparisons are of the instants.
/// Clock makes local ones and reads their texts back.
class DateTime final {
 public:
  DateTime() = default;
  /// `ticks` count from 0001-01-01 00:00 UTC.
  static DateTime FromUtcTicks(std::int64_t ticks);
  static DateTime FromUnixSeconds(std::int64_t seconds);
  /// The time that a clock at that offset shows. Nothing if there is no such date or time.
  static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0,
                                              int minute = 0, int second = 0,
                                              std::chrono::minutes offset = {});

  std::int64_t utcTicks() const { return utc_.count(); }
  std::int64_t unixSeconds() const;
  std::chrono::minutes offset() const { return offset_; }

  int year() const;
  int month() const;      ///< From 1.
  int day() const;        ///< From 1.
  int dayOfYear() const;  ///< From 1.
  /// Counts calendar days, so that a difference is right across the ends of months and years.
  int dayNumber() const;
  TimeSpan timeOfDay() const;

  DateTime StartOfDay() const;
  /// The same instant, shown at another offset.
  DateTime WithOffset(std::chrono::minutes offset) const;

  /// As "18/12/2026 14:03:07".
  std::string ToDayFirstText() const;
  /// As "2026-12-18T14:03:07.0000000+01:00".
  std::string ToRoundTripText() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(const DateTime& other) const { return utc_ - other.utc_; }
  bool operator==(const DateTime& other) const { return utc_ == other.utc_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return utc_ <=> other.utc_; }

 private:
  std::chrono::year_month_day Date() const;

  TimeSpan utc_{};
  std::chrono::minutes offset_{};
};

}  // namespace dorvent::platform

namespace dorvent {
using platform::DateTime;
using platform::TimeSpan;
}  // namespace dorvent
