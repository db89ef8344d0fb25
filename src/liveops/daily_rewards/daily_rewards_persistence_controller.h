#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/abstract_persistence_controller.h"
#include "platform/date_time.h"

namespace dorvent::liveops {

class RewardCategoryModel;

/// The calendar's state in the preferences, under "Ostrel_DailyRewards_...". It does not flush:
/// the controller calls Save after each group of changes.
class DailyRewardsPersistenceController final : public core::AbstractPersistenceController {
 public:
  /// When the current calendar began, as the local clock read then: stored as the seconds of that
  /// reading since 1970-01-01 00:00, so that its date stays the one that was written when the zone
  /// changes. Given back at today's offset. Nothing when it has not begun, or when what is stored
  /// is not a time.
  std::optional<DateTime> StreakStartTimestamp() const;
  void SetStreakStartTimestamp(DateTime start);

  /// Calendar days counted since the start: today's day of the calendar.
  int StreakLength() const { return GetInt("streakLength"); }
  void SetStreakLength(int value) { SetInt("streakLength", value); }
  /// Free cards won in this calendar.
  int ClaimLength() const { return GetInt("claimLength"); }
  void SetClaimLength(int value) { SetInt("claimLength", value); }
  /// Days in a row across calendars, until a day is missed.
  int UninterruptedStreakLength() const { return GetInt("uninterruptedStreakLength"); }
  void SetUninterruptedStreakLength(int value) { SetInt("uninterruptedStreakLength", value); }
  /// Calendars begun so far. It is part of every card's identifier.
  int StreakCount() const { return GetInt("streakCount"); }
  void SetStreakCount(int value) { SetInt("streakCount", value); }

  void SetCardClaimed(std::string_view cardId) { SetInt(CardKey(cardId), 1); }
  bool IsCardClaimed(std::string_view cardId) const { return GetInt(CardKey(cardId)) == 1; }

  /// Where the category's prizes begin in this calendar.
  void SetRewardTypeStartOffset(const RewardCategoryModel& category, int offset);
  int GetRewardTypeStartOffset(const RewardCategoryModel& category) const;

  void SetRewardAvailability(std::string_view rewardId, bool available);
  /// Nothing when it was never stored.
  std::optional<bool> GetRewardAvailability(std::string_view rewardId) const;

 protected:
  std::string_view KeyPrefix() const override { return "DailyRewards"; }

 private:
  static std::string CardKey(std::string_view cardId);
};

}  // namespace dorvent::liveops
