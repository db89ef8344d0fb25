/*
 * Turns the calendar's state into preference keys and back. The start is kept as a local clock
 * reading rather than an instant, and the setter and getter must apply the offset in opposite
 * directions for its date to survive a change of zone. Setters change values without saving them.
 */
#include "liveops/daily_rewards/daily_rewards_persistence_controller.h"

#include <charconv>

#include "engine/scene/device.h"
#include "liveops/rewards/reward_model.h"
#include "platform/log.h"

namespace dorvent::liveops {
namespace {

constexpr std::string_view kStreakStart = "streakStart";

std::string StartOffsetKey(const RewardCategoryModel& category) {
  return category.name() + "_startOffset";
}

std::string AvailabilityKey(std::string_view rewardId) {
  return fmt::format("{}_available", rewardId);
}

}  // namespace

std::optional<DateTime> DailyRewardsPersistenceController::StreakStartTimestamp() const {
  if (!HasKey(kStreakStart)) return std::nullopt;
  const std::string text = GetString(kStreakStart);
  const char* const end = text.data() + text.size();
  std::int64_t seconds = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, seconds);
  // Outside the years that a DateTime holds, it is not a time either.
  constexpr std::int64_t kLatest = 253'402'300'799;  // 9999-12-31 23:59:59
  // The whole text has to be a number: "12x" parses as 12 but stops before the end, so it is
  // refused. Nothing is returned then, and CalculateStreak writes a new start.
  if (error != std::errc() || stop != end || text.empty() || seconds < 0 || seconds > kLatest) {
    LogWarning(
        "[DailyRewardsPersistenceController] The start of the calendar is not a time: "
        "\"{}\"",
        text);
    return std::nullopt;
  }
  // The clock reading as it was written, shown in today's zone.
  const std::chrono::minutes offset = LocalNow().offset();
  // Subtracting the offset undoes the shift added on writing. A start at 23:30 in UTC+2 is stored
  // as the seconds of 23:30; read in UTC+0 it is still 23:30 on the same date, where the bare
  // instant would show 21:30.
  return DateTime::FromUnixSeconds(seconds).WithOffset(offset) - offset;
}

void DailyRewardsPersistenceController::SetStreakStartTimestamp(DateTime start) {
  const auto offset = std::chrono::duration_cast<std::chrono::seconds>(start.offset());
  SetLong(kStreakStart, start.unixSeconds() + offset.count());
}

void DailyRewardsPersistenceController::SetRewardTypeStartOffset(
    const RewardCategoryModel& category, int offset) {
  SetInt(StartOffsetKey(category), offset);
}

int DailyRewardsPersistenceController::GetRewardTypeStartOffset(
    const RewardCategoryModel& category) const {
  return GetInt(StartOffsetKey(category));
}

void DailyRewardsPersistenceController::SetRewardAvailability(std::string_view rewardId,
                                                              bool available) {
  SetInt(AvailabilityKey(rewardId), available ? 1 : 0);
}

std::optional<bool> DailyRewardsPersistenceController::GetRewardAvailability(
    std::string_view rewardId) const {
  const std::string key = AvailabilityKey(rewardId);
  if (!HasKey(key)) return std::nullopt;
  // A missing key was handled above, so a stored 0 means "asked and refused", not "never asked".
  return GetInt(key) == 1;
}

std::string DailyRewardsPersistenceController::CardKey(std::string_view cardId) {
  return fmt::format("card_{}", cardId);
}

}  // namespace dorvent::liveops
