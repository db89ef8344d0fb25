/*
 * Keeps the daily streak in three preferences and works out from them which day is due and whether
 * it can be claimed. InitializeStreak reads them back and settles the day, then InitializeStatus
 * marks each reward from it, so the two run in that order. A claim or a reset writes the
 * preferences first and then goes through the same pair.
 */
#include "liveops/first_daily_rewards/daily_rewards.h"

#include "engine/data/json.h"
#include "engine/scene/device.h"
#include "liveops/resting_bonus/date_time_extensions.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace dorvent::liveops {
namespace {

constexpr std::string_view kFile = "daily_streak.json";
/// A reward is offered on the next calendar day, and on the one after, which restarts the streak.
constexpr int kLongestGapWithReward = 2;

}  // namespace

DailyStreakSettings DailyStreakSettings::Load() {
  const Json file = Json::LoadAsset(kFile);
  file.AllowOnly({"days", "stillNeedToAwardToday"});
  DailyStreakSettings settings;
  settings.stillNeedToAwardToday = file.Get("stillNeedToAwardToday", false);
  for (const Json& day : file["days"].items()) {
    day.AllowOnly({"day", "type", "id", "amount", "icon"});
    Reward& reward = settings.rewards.emplace_back();
    // Nothing here sorts the entries or refuses a day given twice.
    reward.day = day["day"].As<int>();
    if (reward.day < 1 || reward.day > DailyRewards::kStreakLength)
      day["day"].Fail("expected 1 to 5");
    reward.Type = day["type"].AsOneOf<RewardType>(
        {{"coin", RewardType::Coin}, {"skin", RewardType::Skin}, {"trail", RewardType::Trail}});
    reward.SkinId = day.Get("id", 0);
    reward.amount = day.Get("amount", -1);
    if (reward.amount < -1) day["amount"].Fail("expected -1 (none) or more");
    reward.icon = day.Get<std::string>("icon", "");
  }
  if (settings.rewards.empty()) file["days"].Fail("expected the days of the streak");
  return settings;
}

// InitializeStreak rewrites types in the copy, so the designed list stays as it was loaded.
void DailyRewards::OnCreate() {
  rewards = Rewards;
}

void DailyRewards::Initialize() {
  InitializeStreak();
  InitializeStatus();
}

std::optional<int> DailyRewards::DaysSinceStoredDate() const {
  const std::string text = Prefs().GetString(LAST_DATE, "");
  if (text.empty()) return std::nullopt;
  const auto stored = TheDevice().clock().ParseRoundTrip(text);
  if (!stored) {
    Log("The date of the last daily reward, \"{}\", cannot be read: it counts as none", text);
    return std::nullopt;
  }
  return DateTimeExtensions::CalendarDayDifference(LocalNow(), *stored);
}

void DailyRewards::InitializeStreak() {
  streakDays = Prefs().GetInt(STREAK_DAYS, 1);
  maxStreakDays = Prefs().GetInt(MAXSTREAK_DAYS, 1);
  const int gap = DaysSinceStoredDate().value_or(0);
  // Rebuilt from the gap, so it has the stored calendar day but the present time of day.
  lastDate = LocalNow() - TimeSpan(std::chrono::days(gap));
  if (streakDays < 1) {
    LogWarning(
        "The stored day of the daily streak, {}, is below the first: the streak starts again",
        streakDays);
  }
  // After a gap of 5, day 1 is stored with today's date, which makes the gap 0 and the next reward
  // due tomorrow.
  if (gap > 1 || streakDays < 1 || streakDays > kStreakLength) {
    streakDays = 1;
    // After one missed day the restarted streak still pays today: its date is stored with that
    // payment, so that leaving before it loses nothing.
    if (gap != kLongestGapWithReward) SaveCurrentDate();
  }
  rewardDay = streakDays;
  for (Reward& reward : rewards) {
    // With a best of 4 and a streak back at 1, days 1 to 3 turn to coins and day 4 keeps its skin.
    // In an unbroken streak the two numbers are equal and nothing changes.
    if (reward.day < maxStreakDays && streakDays < maxStreakDays) reward.Type = RewardType::Coin;
  }
}

void DailyRewards::InitializeStatus() {
  for (Reward& reward : rewards) {
    reward.State = reward.day < rewardDay    ? DailyRewardState::Owned
                   : reward.day == rewardDay ? DailyRewardState::Current
                                             : DailyRewardState::NotOwned;
  }
}

// With debugTime at one day, a claim is stored as yesterday's and the next reward is due at once.
std::string DailyRewards::GetDate() const {
  return (LocalNow() - debugTime).ToRoundTripText();
}

// Writes the members as they are, so InitializeStreak has to have loaded the best streak first, or
// the initial 1 replaces it.
void DailyRewards::SaveCurrentDate() {
  if (streakDays <= 0) LogError("Streak days invalid{}", streakDays);
  Prefs().SetString(LAST_DATE, GetDate());
  Prefs().SetInt(STREAK_DAYS, streakDays);
  if (maxStreakDays < streakDays) maxStreakDays = streakDays;
  Prefs().SetInt(MAXSTREAK_DAYS, maxStreakDays);
}

void DailyRewards::ResetTime() {
  Prefs().DeleteKey(LAST_DATE);
  Prefs().DeleteKey(STREAK_DAYS);
  Prefs().DeleteKey(MAXSTREAK_DAYS);
}

// A gap of 0 means claimed today; a negative one, from a clock set back, offers nothing either.
bool DailyRewards::IsRewardAvailable() const {
  const auto gap = DaysSinceStoredDate();
  return !gap || *gap == 1 || *gap == kLongestGapWithReward;
}

void DailyRewards::ResetStreak() {
  streakDays = 1;
  SaveCurrentDate();
  InitializeStreak();
  InitializeStatus();
}

// Stores the day that comes next. After day 5 it stores 6, and InitializeStreak takes that back to
// 1, while the best streak stays at 6 and turns all five days to coins.
void DailyRewards::GiveDayReward() {
  ++streakDays;
  SaveCurrentDate();
  InitializeStreak();
  InitializeStatus();
}

}  // namespace dorvent::liveops
