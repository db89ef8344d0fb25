#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "liveops/cards/card_model.h"

namespace dorvent::liveops {

/// One day of the calendar as a designer wrote it: the cards that it deals.
struct DayModel {
  std::vector<CardModel> cards;

  const std::vector<CardModel>& Cards() const { return cards; }
};

/// One day as it is dealt this time.
struct ConcreteDayModel {
  std::vector<ConcreteCardModel> cards;

  const std::vector<ConcreteCardModel>& Cards() const { return cards; }
};

/// The whole calendar as it is dealt, and how many entries of each category were passed over as
/// unavailable on the way.
struct ScheduleModel {
  std::vector<ConcreteDayModel> Days;
  std::map<const RewardCategoryModel*, int> UnavailableRewards;
};

/// The calendar's designer data, from assets/daily_rewards.json.
struct DailyRewardsSettingsModel {
  /// Throws DataError naming the file and the field.
  static DailyRewardsSettingsModel Load();

  Color dayBackgroundColor;
  Color dayFillColor;
  /// Of the rows' fills, in fill amounts (or colour distances) a second.
  float dayFillSpeed = 2;
  /// Of the cards of a day with two or more, in degrees.
  float cardRotation = 0;
  float cardOverviewScale = 1;
  /// Keys of the language files.
  std::string notificationTitle;
  std::string notificationBody;
  float notificationOffsetHours = 24;
  float sequenceDelayBeforeFill = 0;
  float sequenceDelayBeforeChooseReward = 0;
  int tryShowClaimableDayAfterMainMenuOpenCount = 2;
  std::vector<DayModel> days;

  Color DayBackgroundColor() const { return dayBackgroundColor; }
  Color DayFillColor() const { return dayFillColor; }
  float DayFillSpeed() const { return dayFillSpeed; }
  const std::vector<DayModel>& Days() const { return days; }
  float CardRotation() const { return cardRotation; }
  float CardOverviewScale() const { return cardOverviewScale; }
  const std::string& NotificationTitle() const { return notificationTitle; }
  const std::string& NotificationBody() const { return notificationBody; }
  float NotificationOffsetHours() const { return notificationOffsetHours; }
  float SequenceDelayBeforeFill() const { return sequenceDelayBeforeFill; }
  float SequenceDelayBeforeChooseReward() const { return sequenceDelayBeforeChooseReward; }
  int TryShowClaimableDayAfterMainMenuOpenCount() const {
    return tryShowClaimableDayAfterMainMenuOpenCount;
  }
};

}  // namespace dorvent::liveops
