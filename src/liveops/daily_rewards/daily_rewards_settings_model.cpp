/*
 * Turns the calendar's designer file into one settings value and checks it on the way. Load reads
 * the single fields first, then builds a DayModel for each entry of "days", with its cards read
 * against the shared reward catalogue. A day without cards, or a calendar that is too short, is
 * reported at the JSON node concerned.
 */
#include "liveops/daily_rewards/daily_rewards_settings_model.h"

#include "engine/data/json.h"
#include "engine/scene/shared.h"
#include "liveops/rewards/reward_catalogue.h"

namespace dorvent::liveops {
namespace {

// The failure message in Load spells this number out, so the two have to change together.
constexpr int kLeastDays = 5;

}  // namespace

DailyRewardsSettingsModel DailyRewardsSettingsModel::Load() {
  const Json file = Json::LoadAsset("daily_rewards.json");
  // A new field needs its key in this list as well as its own read below.
  file.AllowOnly({"dayBackgroundColor", "dayFillColor", "dayFillSpeed", "cardRotation",
                  "cardOverviewScale", "notificationTitle", "notificationBody",
                  "notificationOffsetHours", "sequenceDelayBeforeFill",
                  "sequenceDelayBeforeChooseReward", "tryShowClaimableDayAfterMainMenuOpenCount",
                  "days"});
  DailyRewardsSettingsModel settings;
  settings.dayBackgroundColor = file["dayBackgroundColor"].As<Color>();
  settings.dayFillColor = file["dayFillColor"].As<Color>();
  settings.dayFillSpeed = file["dayFillSpeed"].AsPositive();
  settings.cardRotation = file["cardRotation"].As<float>();
  settings.cardOverviewScale = file["cardOverviewScale"].AsPositive();
  settings.notificationTitle = file["notificationTitle"].As<std::string>();
  settings.notificationBody = file["notificationBody"].As<std::string>();
  settings.notificationOffsetHours = file["notificationOffsetHours"].AsPositive();
  settings.sequenceDelayBeforeFill = file["sequenceDelayBeforeFill"].AsNotNegative();
  settings.sequenceDelayBeforeChooseReward =
      file["sequenceDelayBeforeChooseReward"].AsNotNegative();
  settings.tryShowClaimableDayAfterMainMenuOpenCount =
      file["tryShowClaimableDayAfterMainMenuOpenCount"].As<int>();

  const Json& days = file["days"];
  for (const Json& day : days.items()) {
    day.AllowOnly({"cards"});
    // The reference holds through the inner loop, since only the next day's emplace_back can move
    // the elements.
    DayModel& model = settings.days.emplace_back();
    for (const Json& card : day["cards"].items()) {
      model.cards.push_back(CardModel::Read(card, Shared<RewardCatalogue>()));
    }
    if (model.cards.empty()) day["cards"].Fail("expected at least one card");
  }
  if (settings.days.size() < kLeastDays) days.Fail("expected at least 5 days");
  return settings;
}

}  // namespace dorvent::liveops
