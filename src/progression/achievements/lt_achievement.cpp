/*
 * Turns the designers' JSON into a checked configuration and runs the rules of one achievement.
 * Reports that pass IsEligible gather as temporary progress; Save later feeds it to AddProgress
 * one unit at a time, which completes tiers and calls claim and store. The last two functions
 * write and read the kept text of tier and value. Run-time achievements refer into the
 * configuration, so it has to stay in place while they live.
 */
#include "progression/achievements/lt_achievement.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/data/json.h"
#include "engine/math/math.h"

namespace dorvent::progression {
namespace {

using core::MissionSliceTargetType;

// The whole text has to be one number: "12" gives 12, while "", "12a" and " 12" give nothing. A
// minus sign is accepted, so the caller checks the range.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

LTAchievementType ReadType(const Json& json) {
  return json.AsOneOf<LTAchievementType>({
      {"SliceThroughXPieces", LTAchievementType::SliceThroughXPieces},
      {"SliceThroughXType", LTAchievementType::SliceThroughXType},
      {"DoNotTouchTheGround", LTAchievementType::DoNotTouchTheGround},
      {"FallForXSeconds", LTAchievementType::FallForXSeconds},
      {"LevelBeat", LTAchievementType::LevelBeat},
  });
}

std::vector<MissionSliceTargetType> ReadKinds(const Json* list) {
  std::vector<MissionSliceTargetType> kinds;
  if (!list) return kinds;
  for (const Json& item : list->items()) {
    const auto kind = core::ParseSliceTargetType(item.As<std::string>());
    if (!kind || *kind == MissionSliceTargetType::None) item.Fail("not a kind of target");
    kinds.push_back(*kind);
  }
  return kinds;
}

LTAchievementData ReadAchievement(const Json& json) {
  json.AllowOnly({"achievementID", "filterID", "title", "achievementType",
                  "multipleSliceTargetType", "excludeTargetTypeList", "tiers", "iconUnCompleted",
                  "iconCompleted"});
  LTAchievementData data;
  data.achievementID = json["achievementID"].As<int>();
  // A negative id would bring an extra "-" into the display queue, where that character separates
  // the ids.
  if (data.achievementID < 0) json["achievementID"].Fail("expected 0 or more");
  data.filterID = json["filterID"].As<std::string>();
  data.title = json["title"].As<std::string>();
  data.achievementType = ReadType(json["achievementType"]);
  data.multipleSliceTargetType = ReadKinds(json.Find("multipleSliceTargetType"));
  data.excludeTargetTypeList = ReadKinds(json.Find("excludeTargetTypeList"));
  if (data.achievementType == LTAchievementType::SliceThroughXType &&
      data.multipleSliceTargetType.empty()) {
    json.Fail("a SliceThroughXType achievement needs multipleSliceTargetType");
  }
  const Json& tiers = json["tiers"];
  // Without a tier, state 0 would already count as all done.
  if (tiers.items().empty()) tiers.Fail("expected one tier or more");
  for (const Json& tier : tiers.items()) {
    tier.AllowOnly({"needed", "coins"});
    const int needed = tier["needed"].As<int>();
    // A tier of 0 would complete with no progress at all.
    if (needed < 1) tier["needed"].Fail("expected 1 or more");
    data.neededValues.push_back(needed);
    const int coins = tier["coins"].As<int>();
    if (coins < 0) tier["coins"].Fail("expected 0 or more");
    data.rewards.push_back({{{LTAchievementRewardType::Coin, coins}}});
  }
  data.iconUnCompleted = json["iconUnCompleted"].As<std::string>();
  data.iconCompleted = json["iconCompleted"].As<std::string>();
  return data;
}

}  // namespace

LongTermAchievementsConfig LongTermAchievementsConfig::Read(const Json& file) {
  file.AllowOnly(
      {"achievements", "delayBeforeOpening", "backgroundScaleTime", "iconBackgroundScaleTime",
       "iconScaleTime", "delayBetweenIconBackgroundAndIconScale", "delayBetweenIconAndCounterScale",
       "counterTextScaleTime", "progressFillTime", "godRayImageScaleTime",
       "achievementTitleWritingTime", "iconCompleteJumpTime", "progressTextDisappearTime",
       "rewardAppearTime", "rewardTextWritingTime", "generalHideTime"});
  LongTermAchievementsConfig config;
  for (const Json& entry : file["achievements"].items()) {
    LTAchievementData data = ReadAchievement(entry);
    for (const LTAchievementData& other : config.achievementDataList) {
      // achievementID names the kept progress and filterID links a snapshot to its live
      // achievement, so a repeat of either would mix two achievements up.
      if (other.achievementID == data.achievementID) entry["achievementID"].Fail("used twice");
      if (other.filterID == data.filterID) entry["filterID"].Fail("used twice");
    }
    config.achievementDataList.push_back(std::move(data));
  }
  const auto duration = [&file](std::string_view key, float& seconds) {
    seconds = file[key].As<float>();
    // Written as a negation so that NaN fails too; a plain test for less than 0 would let it
    // through.
    if (!(seconds >= 0)) file[key].Fail("expected 0 or more seconds");
  };
  duration("delayBeforeOpening", config.delayBeforeOpening);
  duration("backgroundScaleTime", config.backgroundScaleTime);
  duration("iconBackgroundScaleTime", config.iconBackgroundScaleTime);
  duration("iconScaleTime", config.iconScaleTime);
  duration("delayBetweenIconBackgroundAndIconScale", config.delayBetweenIconBackgroundAndIconScale);
  duration("delayBetweenIconAndCounterScale", config.delayBetweenIconAndCounterScale);
  duration("counterTextScaleTime", config.counterTextScaleTime);
  duration("progressFillTime", config.progressFillTime);
  duration("godRayImageScaleTime", config.godRayImageScaleTime);
  duration("achievementTitleWritingTime", config.achievementTitleWritingTime);
  duration("iconCompleteJumpTime", config.iconCompleteJumpTime);
  duration("progressTextDisappearTime", config.progressTextDisappearTime);
  duration("rewardAppearTime", config.rewardAppearTime);
  duration("rewardTextWritingTime", config.rewardTextWritingTime);
  duration("generalHideTime", config.generalHideTime);
  return config;
}

LongTermAchievementsConfigAsset::LongTermAchievementsConfigAsset()
    : config(LongTermAchievementsConfig::Read(Json::LoadAsset(LongTermAchievementsConfig::kFile))) {
}

// excludeTargetType, neededValues, rewards and data are references into the argument, so moving or
// destroying the configuration's list would leave them dangling. The other fields set here are
// copies.
LTAchievement::LTAchievement(const LTAchievementData& data)
    : achievementType(data.achievementType),
      achievementID(data.achievementID),
      filterID(data.filterID),
      title(data.title),
      multipleSliceTargetType(data.multipleSliceTargetType),
      excludeTargetType(data.excludeTargetTypeList),
      neededValues(data.neededValues),
      rewards(data.rewards),
      data(data) {}

// The copy refers to the same configuration data. claim, store and the callbacks stay unset, so
// changing a snapshot neither owes coins nor writes progress.
LTAchievement::LTAchievement(const LTAchievement& other) : LTAchievement(other.data) {
  state = other.state;
  currentValue = other.currentValue;
}

int LTAchievement::CurrentNeededValue() const {
  if (neededValues.empty()) return 0;
  // Once all tiers are done, state is one past the last index: with needs 10, 50 and 100, state 3
  // is clamped to 2 and gives 100.
  return neededValues[std::clamp(state, 0, TierCount() - 1)];
}

// Temporary progress is left out: 8 committed of 10 gives 0.8 however much is waiting. Finishing
// the last tier leaves the value at 0, so the result is then 0, not 1.
float LTAchievement::CurrentNormalizedValue() const {
  const int needed = CurrentNeededValue();
  if (needed <= 0) return 0;
  return static_cast<float>(currentValue) / static_cast<float>(needed);
}

bool LTAchievement::IsEligible(LTAchievementType type, MissionSliceTargetType kind) const {
  if (type != achievementType) return false;
  if (type == LTAchievementType::SliceThroughXPieces) {
    return std::ranges::find(excludeTargetType, kind) == excludeTargetType.end();
  }
  if (type == LTAchievementType::SliceThroughXType) {
    return std::ranges::find(multipleSliceTargetType, kind) != multipleSliceTargetType.end();
  }
  return true;
}

void LTAchievement::AddProgressToEligibleQuests(LTAchievementType type, MissionSliceTargetType kind,
                                                int progress, bool isTemporary) {
  if (!IsEligible(type, kind)) return;
  // Set even if all tiers are done and AddProgress then does nothing; CommitLevel leaves those out
  // by asking the snapshot's IsCompleteAll.
  isChanged = true;
  AddProgress(progress, isTemporary);
}

// Completes at most one tier per call and drops what goes beyond it: at 8 of 10, adding 5
// committed units in one call ends at 0 of the next tier, whereas Save adds them singly and ends
// at 3. The first return also keeps neededValues[state] in range.
void LTAchievement::AddProgress(int progress, bool isTemporary) {
  if (IsCompleteAll()) return;
  if (isTemporary) {
    currentTemporary = SafeAdd(currentTemporary, progress);
  } else {
    currentValue = SafeAdd(currentValue, progress);
  }
  onProgressChanged.Invoke();
  if (currentValue < neededValues[state]) return;
  // The state moves first, so claim, onCompleted and store see the new tier, and claim gets the
  // finished one as state - 1.
  ++state;
  currentValue = 0;
  if (claim) claim(*this, state - 1);
  onCompleted.Invoke();
  if (store) store(*this);
}

int LTAchievement::Save() {
  // Cleared before the loop, so a second Save does not commit the same units again.
  const int units = std::exchange(currentTemporary, 0);
  for (int i = 0; i < units; ++i) {
    AddProgress(1, false);
  }
  if (store) store(*this);
  return units > 0 ? units : 0;
}

// Sets both without claim, store or callbacks, so loading kept progress pays no tier a second
// time.
void LTAchievement::SetProgress(int progress, int newState) {
  state = newState;
  currentValue = progress;
}

void LTAchievement::SetProgressToEligibleQuests(LTAchievementType type, MissionSliceTargetType kind,
                                                int progress, int newState) {
  if (IsEligible(type, kind)) SetProgress(progress, newState);
}

std::string GetAchievementProgressString(int state, int value) {
  return fmt::format("{}-{}", state, value);
}

// Splits at the first "-": "2-15" gives (2, 15), while "1--5" leaves -5 as the value and is
// refused. A state equal to tierCount means all done, so with 3 tiers "3-0" reads and "4-0" does
// not.
std::optional<std::pair<int, int>> GetAchievementProgress(std::string_view text, int tierCount) {
  const auto dash = text.find('-');
  if (dash == std::string_view::npos) return {};
  const auto state = ParseInt(text.substr(0, dash));
  const auto value = ParseInt(text.substr(dash + 1));
  if (!state || !value || *state < 0 || *state > tierCount || *value < 0) return {};
  return std::pair(*state, *value);
}

}  // namespace dorvent::progression
