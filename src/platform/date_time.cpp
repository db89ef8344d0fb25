/*
 * Does calendar arithmetic on a 64-bit count of 100 ns ticks from the start of the year 1. A
 * DateTime holds the UTC instant and, apart from it, the offset at which it is shown: comparisons
 * use the first, while the date and the time of day are worked out from the sum of both.
 * Everything that makes or moves an instant ends in FromUtcTicks, which clamps it to the valid
 * years. Spans are clamped before they are added or negated, so that the sums stay within 64 bits.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/text_scanner.h"

namespace dorvent::platform {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr TimeSpan kUnixEpoch = chrono::sys_days() - kFirstDay;
constexpr TimeSpan kLongest = chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay;

std::optional<TimeSpan> ClockTime(int hour, int minute, int second) {
  // Seconds stop at 59, so a leap second written as 23:59:60 is refused.
  if (std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  return chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

/// The hours, minutes and seconds of less than a day.
std::string ClockText(TimeSpan time) {
  const chrono::hh_mm_ss parts(time);
  return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(),
                     parts.seconds().count());
}

// The remainder takes the sign of the span, so callers pass lengths that are not negative.
std::int64_t TicksPastSecond(TimeSpan time) {
  return (time % chrono::seconds(1)).count();
}

// The limit is about 3.2e18 ticks and 64 bits hold about 9.2e18, so two limited spans can be added
// without overflow.
TimeSpan Limited(TimeSpan span) {
  return std::clamp(span, -kLongest, kLongest);
}

}  // namespace

TimeSpan SpanOfSeconds(double seconds) {
  // Clamping lets a NaN through, and rounding it to an integer has no defined result.
  if (std::isnan(seconds)) return {};
  const double limit = TotalSeconds(kLongest);
  return TimeSpan(std::llround(std::clamp(seconds, -limit, limit) * TimeSpan::period::den));
}

double TotalSeconds(TimeSpan span) {
  return chrono::duration<double>(span).count();
}

std::string FormatSpan(TimeSpan span) {
  // Limited first, because the smallest 64-bit value has no positive counterpart.
  const TimeSpan length = chrono::abs(Limited(span));
  const auto days = chrono::floor<chrono::days>(length);
  std::string text = span.count() < 0 ? "-" : "";
  if (days.count() > 0) text += fmt::format("{}.", days.count());
  text += ClockText(length - days);
  if (TicksPastSecond(length) > 0) text += fmt::format(".{:07}", TicksPastSecond(length));
  return text;
}

std::optional<TimeSpan> ParseSpan(std::string_view text) {
  TextScanner scanner(text);
  const bool negative = scanner.Accept('-');
  int days = 0;
  int hour = scanner.Number(1, 7);
  // The first number is the hour unless a dot follows. In "2.03:04:05" the 2 moves to the days and
  // 3 becomes the hour; "26:00:00" is refused, as its hour is past 23.
  if (scanner.Accept('.')) days = std::exchange(hour, scanner.Number(1, 2));
  const int minute = scanner.PairAfter(':');
  const int second = scanner.PairAfter(':');
  const TimeSpan fraction(scanner.Fraction());
  const std::optional<TimeSpan> time = ClockTime(hour, minute, second);
  if (!scanner.finished() || !time) return std::nullopt;
  // Seven digits of days come to at most 8.64e18 ticks, so the sum still fits before it is
  // limited.
  const TimeSpan length = Limited(chrono::days(days) + *time + fraction);
  return negative ? -length : length;
}

DateTime DateTime::FromUtcTicks(std::int64_t ticks) {
  DateTime time;
  // The end is exclusive: the last instant is one tick before the year 10000.
  time.utc_ = std::clamp(TimeSpan(ticks), TimeSpan(), kLongest - TimeSpan(1));
  return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  const std::int64_t limit = chrono::floor<chrono::seconds>(kLongest).count();
  // Clamped while still in seconds, since the conversion to ticks multiplies by ten million and
  // could overflow.
  return FromUtcTicks(kUnixEpoch.count()) + chrono::seconds(std::clamp(seconds, -limit, limit));
}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute,
                                               int second, chrono::minutes offset) {
  if (std::min({year, month, day}) < 1 || year > 9999 || month > 12 || day > 31) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  const std::optional<TimeSpan> time = ClockTime(hour, minute, second);
  // The range check above lets 31 April through; ok() knows the length of each month and the leap
  // years.
  if (!date.ok() || !time) return std::nullopt;
  // The parts are a local reading, so the offset is taken off to get the instant: 14:00 at +60
  // minutes is stored as 13:00 UTC.
  return (DateTime() + (chrono::sys_days(date) - kFirstDay + *time - offset)).WithOffset(offset);
}

std::int64_t DateTime::unixSeconds() const {
  // Rounds down rather than towards zero: half a second before 1970 is -1, not 0.
  return chrono::floor<chrono::seconds>(utc_ - kUnixEpoch).count();
}

chrono::year_month_day DateTime::Date() const {
  return kFirstDay + chrono::days(dayNumber());
}

int DateTime::year() const {
  return static_cast<int>(Date().year());
}

int DateTime::month() const {
  return static_cast<int>(static_cast<unsigned>(Date().month()));
}

int DateTime::day() const {
  return static_cast<int>(static_cast<unsigned>(Date().day()));
}

int DateTime::dayOfYear() const {
  const chrono::year_month_day date = Date();
  const chrono::days passed = chrono::sys_days(date) - chrono::sys_days(date.year() / 1 / 1);
  return static_cast<int>(passed.count()) + 1;
}

int DateTime::dayNumber() const {
  // Rounding down keeps timeOfDay from going negative, even where a negative offset shows the
  // first hours of the year 1 as the day before, number -1.
  return static_cast<int>(chrono::floor<chrono::days>(utc_ + offset_).count());
}

TimeSpan DateTime::timeOfDay() const {
  return utc_ + offset_ - chrono::days(dayNumber());
}

DateTime DateTime::StartOfDay() const {
  return *this - timeOfDay();
}

DateTime DateTime::WithOffset(chrono::minutes offset) const {
  DateTime shown = *this;
  shown.offset_ = offset;
  return shown;
}

std::string DateTime::ToDayFirstText() const {
  return fmt::format("{:02}/{:02}/{:04} {}", day(), month(), year(), ClockText(timeOfDay()));
}

std::string DateTime::ToRoundTripText() const {
  // The sign is written apart from the hours, as -30 minutes has 0 whole hours and would lose it:
  // this gives "-00:30".
  const auto minutes = chrono::abs(offset_).count();
  return fmt::format("{:04}-{:02}-{:02}T{}.{:07}{}{:02}:{:02}", year(), month(), day(),
                     ClockText(timeOfDay()), TicksPastSecond(timeOfDay()),
                     offset_.count() < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

DateTime DateTime::operator+(TimeSpan span) const {
  return FromUtcTicks((utc_ + Limited(span)).count()).WithOffset(offset_);
}

DateTime DateTime::operator-(TimeSpan span) const {
  return *this + -Limited(span);
}

}  // namespace dorvent::platform
