#pragma once

#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace dorvent::liveops {

/// A stretch of local wall-clock time. A new one starts now, and is over already.
class CommunityEventsTimer final {
 public:
  CommunityEventsTimer();

  /// Reads GetSaveData. Whatever it cannot read makes the timer one that ends now, and gives false.
  bool Load(std::string_view text);
  /// As "18/12/2026 14:05:09@1.00:00:00", in local time without the offset.
  std::string GetSaveData() const;

  void Active(DateTime startTime, TimeSpan process);
  /// Starts now.
  void Active(TimeSpan process);
  void Add(TimeSpan timeSpan);

  DateTime StartDate() const { return _startDate; }
  DateTime FinishDate() const { return _startDate + _processTimeSpan; }
  TimeSpan RemainTime() const;
  TimeSpan PassedTime() const;
  bool IsActive() const { return RemainTime() > TimeSpan::zero(); }

 private:
  DateTime _startDate;
  TimeSpan _processTimeSpan{};
};

/// A length of minutes, as the designer's data gives them.
TimeSpan Minutes(int minutes);

/// What remains as "03:07:45", whole days left out, and "00:00:00" once it is over.
std::string CountdownText(TimeSpan remaining);

}  // namespace dorvent::liveops
