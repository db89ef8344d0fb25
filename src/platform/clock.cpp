/*
 * Turns date and time texts into instants shown in the local zone. Both parsers take the digits as
 * if they were UTC, then correct them by the offset in the text or by the zone's own. Scanning
 * steps are not checked one by one: a text is refused at the end, if its date does not exist or
 * the scanner is not finished. The present instant and the zone come from virtual methods, so a
 * system clock and a simulated one share all of this.
 */
#include "platform/clock.h"

#include <ctime>

#include "platform/text_scanner.h"

namespace dorvent::platform {
namespace {

std::optional<DateTime> ScanTimeOn(TextScanner& scanner, int year, int month, int day,
                                   char separator) {
  const int hour = scanner.PairAfter(separator);
  const int minute = scanner.PairAfter(':');
  const int second = scanner.PairAfter(':');
  return DateTime::FromCalendar(year, month, day, hour, minute, second);
}

std::optional<std::chrono::minutes> ScanOffset(TextScanner& scanner) {
  if (scanner.Accept('Z')) return std::chrono::minutes(0);
  const bool west = scanner.Accept('-');
  if (!west && !scanner.Accept('+')) return std::nullopt;
  const std::chrono::hours hours(scanner.Number(2, 2));
  const std::chrono::minutes offset = hours + std::chrono::minutes(scanner.PairAfter(':'));
  return west ? -offset : offset;
}

}  // namespace

std::optional<DateTime> Clock::ParseDayFirst(std::string_view text) const {
  TextScanner scanner(text);
  const int day = scanner.Number(2, 2);
  const int month = scanner.PairAfter('/');
  scanner.Expect('/');
  const int year = scanner.Number(4, 4);
  const std::optional<DateTime> shown = ScanTimeOn(scanner, year, month, day, ' ');
  if (!shown || !scanner.finished()) return std::nullopt;
  return FromLocalReading(*shown);
}

std::optional<DateTime> Clock::ParseRoundTrip(std::string_view text) const {
  TextScanner scanner(text);
  const int year = scanner.Number(4, 4);
  const int month = scanner.PairAfter('-');
  const int day = scanner.PairAfter('-');
  const std::optional<DateTime> wholeSeconds = ScanTimeOn(scanner, year, month, day, 'T');
  const TimeSpan fraction(scanner.Fraction());
  const std::optional<std::chrono::minutes> offset = ScanOffset(scanner);
  if (!wholeSeconds || !scanner.finished()) return std::nullopt;
  const DateTime shown = *wholeSeconds + fraction;
  // The reading still has offset 0 here, so 14:00 with "+01:00" becomes 13:00 UTC by subtraction.
  return offset ? ToLocal(shown - *offset) : FromLocalReading(shown);
}

DateTime Clock::FromLocalReading(DateTime shown) const {
  // The first guess can fall on the other side of a change to or from summer time.
  const DateTime guess = shown - OffsetAt(shown);
  // Where +1 h becomes +2 h at 01:00 UTC, a reading of 01:30 is first looked up as 01:30 UTC and
  // gets +2 h, so the guess is 23:30 the day before. The offset there is +1 h, which gives the
  // right 00:30 UTC.
  return ToLocal(shown - OffsetAt(guess));
}

DateTime SystemClock::Instant() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(0) + std::chrono::floor<TimeSpan>(sinceEpoch);
}

std::chrono::minutes SystemClock::OffsetAt(DateTime time) const {
  const std::time_t seconds = time.unixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::chrono::minutes(local.tm_gmtoff / 60);
}

SimulatedClock::SimulatedClock() : now_(*DateTime::FromCalendar(2026, 3, 1, 12)) {}

}  // namespace dorvent::platform
