#include "liveops/daily_rewards/daily_rewards_settings_model.h"

#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "liveops/rewards/reward_catalogue.h"

namespace dorvent::liveops {
namespace {

constexpr int kLeastDays = 5;

float Positive(const Json& field) {
  const float value = field.As<float>();
  if (!(value > 0)) field.Fail("expected a number above 0");
  return value;
}

float NotNegative(const Json& field) {
  const float value = field.As<float>();
  if (!(value >= 0)) field.Fail("expected a number of 0 or more");
  return value;
}

CardModel ReadCard(const Json& card) {
  card.AllowOnly({"type", "category"});
  const Json& category = card["category"];
  try {
    return {
        .cardType =
            card["type"].AsOneOf<CardTypes>({{"blue", CardTypes::Blue}, {"gold", CardTypes::Gold}}),
        .rewardCategoryType = &Shared<RewardCatalogue>().Category(category.As<std::string>()),
    };
  } catch (const DataError& unknown) {
    if (category.IsString()) category.Fail(unknown.what());
    throw;
  }
}

}  // namespace

DailyRewardsSettingsModel DailyRewardsSettingsModel::Load() {
  const Json file = Json::LoadAsset("daily_rewards.json");
  file.AllowOnly({"dayBackgroundColor", "dayFillColor", "dayFillSpeed", "cardRotation",
                  "cardOverviewScale", "notificationTitle", "notificationBody",
                  "notificationOffsetHours", "sequenceDelayBeforeFill",
                  "sequenceDelayBeforeChooseReward", "tryShowClaimableDayAfterMainMenuOpenCount",
                  "days"});
  DailyRewardsSettingsModel settings;
  settings.dayBackgroundColor = file["dayBackgroundColor"].As<Color>();
  settings.dayFillColor = file["dayFillColor"].As<Color>();
  settings.dayFillSpeed = Positive(file["dayFillSpeed"]);
  settings.cardRotation = file["cardRotation"].As<float>();
  settings.cardOverviewScale = Positive(file["cardOverviewScale"]);
  settings.notificationTitle = file["notificationTitle"].As<std::string>();
  settings.notificationBody = file["notificationBody"].As<std::string>();
  settings.notificationOffsetHours = Positive(file["notificationOffsetHours"]);
  settings.sequenceDelayBeforeFill = NotNegative(file["sequenceDelayBeforeFill"]);
  settings.sequenceDelayBeforeChooseReward = NotNegative(file["sequenceDelayBeforeChooseReward"]);
  settings.tryShowClaimableDayAfterMainMenuOpenCount =
      file["tryShowClaimableDayAfterMainMenuOpenCount"].As<int>();

  const Json& days = file["days"];
  for (const Json& day : days.items()) {
    day.AllowOnly({"cards"});
    DayModel& model = settings.days.emplace_back();
    for (const Json& card : day["cards"].items()) {
      model.cards.push_back(ReadCard(card));
    }
    if (model.cards.empty()) day["cards"].Fail("expected at least one card");
  }
  if (settings.days.size() < kLeastDays) days.Fail("expected at least 5 days");
  return settings;
}

}  // namespace dorvent::liveops
