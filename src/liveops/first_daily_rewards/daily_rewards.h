#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "liveops/first_daily_rewards/reward.h"
#include "platform/date_time.h"

namespace dorvent::liveops {

/// The five-day streak of the older daily rewards. A return on the next calendar day moves the
/// streak on; one missed day starts it again at day 1, still with a reward; a longer absence
/// offers nothing until the strip is opened from the menu. Skins and trails are given only the
/// first time that a streak reaches their day, and coins after that.
///
/// It keeps the streak in three plain preferences, and rebuilds the rest with each scene.
class DailyRewards final : public Component {
 public:
  static constexpr std::string_view LAST_DATE = "DR_LASTDATE";
  static constexpr std::string_view STREAK_DAYS = "DR_STREAKDAYS";
  static constexpr std::string_view MAXSTREAK_DAYS = "DR_MAXSTREAKDAYS";
  static constexpr int kStreakLength = 5;

  void Initialize();
  void InitializeStreak();
  void InitializeStatus();
  /// Now, as stored.
  std::string GetDate() const;
  void SaveCurrentDate();
  void ResetTime();
  /// Nothing stored, or the last claim was one or two calendar days ago.
  bool IsRewardAvailable() const;
  void ResetStreak();
  void GiveDayReward();

  std::vector<Reward> Rewards;  ///< As designed.
  TimeSpan debugTime{};         ///< Taken off the clock for every stored date.
  DateTime lastDate;
  int streakDays = 1;
  int maxStreakDays = 1;
  int rewardDay = 1;
  std::vector<Reward> rewards;  ///< This scene's copies, which the streak rewrites.

 private:
  void OnCreate() override;

  /// Calendar days from the stored date to today; none while nothing readable is stored.
  std::optional<int> DaysSinceStoredDate() const;
};

}  // namespace dorvent::liveops
