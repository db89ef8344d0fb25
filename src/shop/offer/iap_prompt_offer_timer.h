#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "platform/date_time.h"

namespace dorvent::shop {

/// A stretch of wall-clock time. A new one starts now, and is over already.
class IAPPromptOfferTimer final {
 public:
  IAPPromptOfferTimer();

  /// Reads GetSaveData. Any other text makes it a new one.
  void Load(std::string_view data);
  /// As "18/12/2026 14:03:07@00:05:00".
  std::string GetSaveData() const;

  void Active(DateTime start, TimeSpan span);
  // These two start now.
  void Active(TimeSpan span);
  void Active(DateTime finishTime);
  void Add(TimeSpan span) { _processTimeSpan += span; }

  DateTime FinishDate() const { return _startDate + _processTimeSpan; }
  TimeSpan RemainTime() const;
  TimeSpan PassedTime() const;
  bool IsActive() const { return RemainTime() > TimeSpan::zero(); }
  /// What remains, as "04:59" or "01:29:59". Whole days are not shown.
  std::string CalculateTimer() const;

 private:
  DateTime _startDate;
  TimeSpan _processTimeSpan{};
};

/// Shows what remains once a second, and calls `onEnd` a second after that is nothing. The timer
/// must outlive it.
Routine CountDown(const IAPPromptOfferTimer& timer, std::function<void(std::string)> show,
                  std::function<void()> onEnd);

}  // namespace dorvent::shop
