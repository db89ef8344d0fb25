/*
 * Turns the designer's JSON into settings and checks it on the way. Read goes through the events
 * one at a time with ReadEvent, which tests numbers through AtLeast and RequireRange and both
 * reward lists through ReadRewards. A failed check is reported on the JSON value at fault, and
 * nothing of a half-read file is returned. Afterwards the range accessors convert between the
 * stored whole numbers and floats without repeating those checks.
 */
#include "liveops/community_event/community_events_settings.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/json.h"
#include "engine/math/math.h"
#include "engine/scene/shared.h"
#include "liveops/rewards/reward_catalogue.h"

namespace dorvent::liveops {
namespace {

// The limit itself passes: with a least of 1, 1 is returned and 0 fails. Failing on event[field]
// rather than on the event puts the error at the exact field.
int AtLeast(const Json& event, std::string_view field, int least) {
  const int value = event[field].As<int>();
  if (value < least) event[field].Fail(fmt::format("expected {} or more", least));
  return value;
}

std::vector<CommunityEventsRewardData> ReadRewards(const Json& list) {
  std::vector<CommunityEventsRewardData> rewards;
  for (const Json& item : list.items()) {
    item.AllowOnly({"rewardType", "value"});
    rewards.push_back({.rewardType = item["rewardType"].AsOneOf<CommunityEventsRewardType>(
                           {{"Coin", CommunityEventsRewardType::Coin}}),
                       .value = item["value"].As<int>()});
    if (rewards.back().value < 0) item["value"].Fail("expected 0 or more");
  }
  // none_of holds for an empty list too, so an empty list fails here as well. FirstCoinAmount
  // therefore finds an entry in any list that was read from the file.
  if (std::ranges::none_of(rewards, [](const auto& reward) {
        return reward.rewardType == CommunityEventsRewardType::Coin;
      })) {
    list.Fail("expected a Coin entry");
  }
  return rewards;
}

// Only min is held against least, as a max that is not below min then satisfies it too. With a
// least of 1, 3 to 3 passes, 0 to 5 fails on min and 4 to 2 fails on max.
void RequireRange(const Json& event, std::string_view min, std::string_view max, int least) {
  AtLeast(event, min, least);
  if (event[max].As<int>() < event[min].As<int>()) {
    event[max].Fail(fmt::format("expected at least {}", min));
  }
}

CommunityEventsData ReadEvent(const Json& event) {
  event.AllowOnly(
      {"eventID", "eventTitle", "minScoreIncrement", "maxScoreIncrement", "minScoreShare",
       "maxScoreShare", "minPlayerScoreMultiply", "maxPlayerScoreMultiply", "eventDuration",
       "secondsForIncrementFakePlayersProgress", "targetScore", "howManyFakePlayerJoin",
       "numberOfTopFakePlayers", "skinReplaceCoinAmount", "winRewardsList", "loseRewardsList"});
  RequireRange(event, "minScoreIncrement", "maxScoreIncrement", 0);
  RequireRange(event, "minScoreShare", "maxScoreShare", 1);
  RequireRange(event, "minPlayerScoreMultiply", "maxPlayerScoreMultiply", 0);
  CommunityEventsData data{.eventID = AtLeast(event, "eventID", 0),
                           .eventTitle = event["eventTitle"].As<std::string>(),
                           .minScoreIncrement = event["minScoreIncrement"].As<int>(),
                           .maxScoreIncrement = event["maxScoreIncrement"].As<int>(),
                           .minScoreShare = event["minScoreShare"].As<int>(),
                           .maxScoreShare = event["maxScoreShare"].As<int>(),
                           .minPlayerScoreMultiply = event["minPlayerScoreMultiply"].As<int>(),
                           .maxPlayerScoreMultiply = event["maxPlayerScoreMultiply"].As<int>(),
                           .eventDuration = AtLeast(event, "eventDuration", 1),
                           .secondsForIncrementFakePlayersProgress =
                               AtLeast(event, "secondsForIncrementFakePlayersProgress", 1),
                           .targetScore = AtLeast(event, "targetScore", 1),
                           .howManyFakePlayerJoin = AtLeast(event, "howManyFakePlayerJoin", 0),
                           .numberOfTopFakePlayers = AtLeast(event, "numberOfTopFakePlayers", 1),
                           .skinReplaceCoinAmount = AtLeast(event, "skinReplaceCoinAmount", 0),
                           .winRewardsList = ReadRewards(event["winRewardsList"]),
                           .loseRewardsList = ReadRewards(event["loseRewardsList"])};
  // The extra row is for the player: 9 generated players and the player fill 10 rows, while a
  // setting of 11 fails.
  if (data.numberOfTopFakePlayers > data.howManyFakePlayerJoin + 1) {
    event["numberOfTopFakePlayers"].Fail("expected at most one more than howManyFakePlayerJoin");
  }
  return data;
}

// Exact up to 16,777,216; beyond that a float can no longer hold every whole number, and a bound
// may come back changed through the setters.
std::pair<float, float> AsFloats(int min, int max) {
  return {static_cast<float>(min), static_cast<float>(max)};
}

// Cuts off the fractions and neither orders nor limits the ends: 2.9 to 7.5 is stored as 2 to 7.
// Callers have to pass a range that still fits the limits of ReadEvent.
void Truncate(std::pair<float, float> range, int& min, int& max) {
  min = TruncateToInt(range.first);
  max = TruncateToInt(range.second);
}

}  // namespace

std::pair<float, float> CommunityEventsData::FakePlayerScoreIncrementRange() const {
  return AsFloats(minScoreIncrement, maxScoreIncrement);
}

void CommunityEventsData::SetFakePlayerScoreIncrementRange(std::pair<float, float> range) {
  Truncate(range, minScoreIncrement, maxScoreIncrement);
}

std::pair<float, float> CommunityEventsData::FakePlayerScoreShareRange() const {
  return AsFloats(minScoreShare, maxScoreShare);
}

void CommunityEventsData::SetFakePlayerScoreShareRange(std::pair<float, float> range) {
  Truncate(range, minScoreShare, maxScoreShare);
}

std::pair<float, float> CommunityEventsData::PlayerScoreMultiplyRange() const {
  return AsFloats(minPlayerScoreMultiply, maxPlayerScoreMultiply);
}

void CommunityEventsData::SetPlayerScoreMultiplyRange(std::pair<float, float> range) {
  Truncate(range, minPlayerScoreMultiply, maxPlayerScoreMultiply);
}

// Later Coin entries are ignored, not added: 50 followed by 20 gives 50. Without any, or with an
// empty list, the result is 0.
int FirstCoinAmount(const std::vector<CommunityEventsRewardData>& rewards) {
  const auto coin = std::ranges::find(rewards, CommunityEventsRewardType::Coin,
                                      &CommunityEventsRewardData::rewardType);
  return coin == rewards.end() ? 0 : coin->value;
}

CommunityEventsSettingsAsset::CommunityEventsSettingsAsset()
    : settings(CommunityEventsSettings::Read(Json::LoadAsset(CommunityEventsSettings::kFile))) {}

CommunityEventsSettings CommunityEventsSettings::Read(const Json& file) {
  // A new setting needs its key here as well as a line that reads it below, or a file that uses it
  // is turned down.
  file.AllowOnly({"eventsData", "eventIconBackgroundActiveColor", "eventIconTopActiveColor",
                  "eventIconBackgroundCooldownColor", "eventIconTopCooldownColor",
                  "badgeScaleAnimationTime", "progressFillAnimationTime", "appearAnimationTime",
                  "objectFlyingSpeedBase", "perObjectFlyingSpeedMultiplier", "objectFlyingMaxSpeed",
                  "winScreenAppearAnimationTime", "skinRewards"});
  CommunityEventsSettings settings;
  for (const Json& event : file["eventsData"].items()) {
    CommunityEventsData data = ReadEvent(event);
    // Compared with the events already accepted, so of two with ID 3 the second is the one
    // reported.
    if (std::ranges::find(settings.eventsData, data.eventID, &CommunityEventsData::eventID) !=
        settings.eventsData.end()) {
      event["eventID"].Fail("is already in the list");
    }
    settings.eventsData.push_back(std::move(data));
  }
  if (settings.eventsData.empty()) file["eventsData"].Fail("expected at least one event");
  settings.eventIconBackgroundActiveColor = file["eventIconBackgroundActiveColor"].As<Color>();
  settings.eventIconTopActiveColor = file["eventIconTopActiveColor"].As<Color>();
  settings.eventIconBackgroundCooldownColor = file["eventIconBackgroundCooldownColor"].As<Color>();
  settings.eventIconTopCooldownColor = file["eventIconTopCooldownColor"].As<Color>();
  settings.badgeScaleAnimationTime = file["badgeScaleAnimationTime"].As<float>();
  settings.progressFillAnimationTime = file["progressFillAnimationTime"].As<float>();
  settings.appearAnimationTime = file["appearAnimationTime"].As<float>();
  settings.objectFlyingSpeedBase = file["objectFlyingSpeedBase"].As<float>();
  settings.perObjectFlyingSpeedMultiplier = file["perObjectFlyingSpeedMultiplier"].As<float>();
  settings.objectFlyingMaxSpeed = file["objectFlyingMaxSpeed"].As<float>();
  settings.winScreenAppearAnimationTime = file["winScreenAppearAnimationTime"].As<float>();
  if (settings.objectFlyingSpeedBase <= 0) file["objectFlyingSpeedBase"].Fail("expected above 0");
  // A pointer into the shared catalogue, not a copy: the catalogue has to keep this category in
  // place for as long as the settings are used.
  settings.skinRewards = &Shared<RewardCatalogue>().CategoryNamedBy(file["skinRewards"]);
  return settings;
}

}  // namespace dorvent::liveops
