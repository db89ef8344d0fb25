#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/date_time.h"

namespace dorvent::platform {

/// The wall clock and the local time zone. Every time that it gives is shown in that zone.
class Clock {
 public:
  virtual ~Clock() = default;

  DateTime Now() const { return ToLocal(Instant()); }
  DateTime ToLocal(DateTime time) const { return time.WithOffset(OffsetAt(time)); }

  /// Reads DateTime::ToDayFirstText, exactly.
  std::optional<DateTime> ParseDayFirst(std::string_view text) const;
  /// Reads DateTime::ToRoundTripText. The fraction may be left out; the offset may be "Z", or be
  /// left out for a local time.
  std::optional<DateTime> ParseRoundTrip(std::string_view text) const;

 private:
  virtual DateTime Instant() const = 0;
  virtual std::chrono::minutes OffsetAt(DateTime time) const = 0;

  /// The instant at which the local clock shows what `shown` shows in UTC.
  DateTime FromLocalReading(DateTime shown) const;
};

class SystemClock final : public Clock {
 private:
  DateTime Instant() const override;
  std::chrono::minutes OffsetAt(DateTime time) const override;
};

/// Moves only when told to. Its zone is the offset of the time that it was last set to.
class SimulatedClock final : public Clock {
 public:
  /// 2026-03-01 12:00 UTC.
  SimulatedClock();

  void Set(DateTime now) { now_ = now; }
  /// Backwards too.
  void Advance(TimeSpan span) { now_ = now_ + span; }

 private:
  DateTime Instant() const override { return now_; }
  std::chrono::minutes OffsetAt(DateTime) const override { return now_.offset(); }

  DateTime now_;
};

}  // namespace dorvent::platform
