/*
 * Carries achievement progress from the reports of a level, through one commit when it is won, to
 * the win screen. Reports gather as temporary progress on the live achievements; CommitLevel
 * copies these as snapshots, and SaveAll then turns the temporary progress into tiers, owed coins
 * and kept text. The panel gets a snapshot as its start and the live achievement as its end.
 * Snapshots must be taken before SaveAll, and the live list must stay in place while the step
 * shows.
 */
#include "progression/achievements/long_term_achievement_manager.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/features/feature_manager.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/device.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "progression/achievements/achievement_screens.h"

namespace dorvent::progression {
namespace {

using core::MissionSliceTargetType;

constexpr float kFallUnitSeconds = 1.0f;
constexpr float kContinueShowSeconds = 0.5f;
constexpr float kContinueHideSeconds = 0.3f;

LongTermAchievementManager& ManagerOf(const Component& step) {
  return *step.object().GetComponent<LongTermAchievementManager>();
}

}  // namespace

// The win screen's step.

void EndScreenFeatureLTAchievement::OnShow() {
  ManagerOf(*this).OnGameSuccess();
}

// The manager goes first, so owed coins are paid before the base class does its part. EndStep
// comes through here too, so they are paid even when no panel was shown.
void EndScreenFeatureLTAchievement::DoHide() {
  ManagerOf(*this).HideWinScreen();
  EndScreenFeature::DoHide();
}

// The manager.

bool LongTermAchievementManager::IsActive() const {
  return FeatureManager::Config().LongTermAchievements.IsEnabled();
}

const std::vector<LTAchievementData>& LongTermAchievementManager::AchievementDataList() const {
  static const std::vector<LTAchievementData> kNone;
  return config ? config->achievementDataList : kNone;
}

void LongTermAchievementManager::OnStart() {
  Setup();
}

void LongTermAchievementManager::Setup() {
  if (!IsActive()) return;
  // The win screen's panel holds on to the achievements that it shows.
  if (!stepShowing_) playerAchievementList = GetAllAchievementWithNewList();
  if (mainScreen) mainScreen->Setup();
}

// Builds a fresh list; the old one stays until the caller assigns the result. Tier and value come
// from the store, while temporary progress and isChanged are carried over by filterID, so a Setup
// in mid-level loses no report. An achievement with no predecessor gets 0 and false from
// operator[].
std::vector<std::unique_ptr<LTAchievement>>
LongTermAchievementManager::GetAllAchievementWithNewList() {
  // The temporary progress of this level stays with the achievements that it was reported to.
  std::map<std::string, int> temporary;
  std::map<std::string, bool> changed;
  for (const auto& achievement : playerAchievementList) {
    temporary[achievement->filterID] = achievement->currentTemporary;
    changed[achievement->filterID] = achievement->isChanged;
  }
  std::vector<std::unique_ptr<LTAchievement>> list;
  for (const LTAchievementData& data : AchievementDataList()) {
    auto achievement = std::make_unique<LTAchievement>(data);
    const std::string key = GetAchievementPlayerPrefString(data.achievementID);
    // An entry that does not read is as good as none: the achievement starts again.
    if (Prefs().HasKey(key)) {
      const std::string text = Prefs().GetString(key);
      // The pair is (state, value), but SetProgress takes the value first: "2-15" becomes
      // SetProgress(15, 2).
      if (const auto kept = GetAchievementProgress(text, achievement->TierCount())) {
        achievement->SetProgress(kept->second, kept->first);
      } else {
        LogWarning("The achievement progress {} = \"{}\" cannot be read", key, text);
      }
    }
    achievement->currentTemporary = temporary[data.filterID];
    achievement->isChanged = changed[data.filterID];
    achievement->claim = [this](const LTAchievement& done, int tier) { Claim(done, tier); };
    achievement->store = &LongTermAchievementManager::SaveAchievement;
    list.push_back(std::move(achievement));
  }
  return list;
}

void LongTermAchievementManager::Progress(LTAchievementType type, MissionSliceTargetType kind,
                                          int amount, bool isTemporary) {
  // What arrives once the level is committed belongs to no level.
  if (!IsActive() || committed_) return;
  for (const auto& achievement : playerAchievementList) {
    achievement->AddProgressToEligibleQuests(type, kind, amount, isTemporary);
  }
}

void LongTermAchievementManager::ReportFallTimer(float seconds) {
  if (!IsActive()) return;
  _fallTime += seconds;
  // Reports of 0.4, 0.4 and 0.3 add up to 1.1: the third passes the mark, gives one unit and
  // restarts the sum at 0.
  if (_fallTime < kFallUnitSeconds) return;
  _fallTime = 0;
  ++fallUnits_;
  Progress(LTAchievementType::FallForXSeconds, MissionSliceTargetType::None, 1, true);
}

void LongTermAchievementManager::AddCurrentlySlicedType(MissionSliceTargetType kind) {
  if (std::ranges::find(currentlySlicedSliceTargetTypes, kind) ==
      currentlySlicedSliceTargetTypes.end()) {
    currentlySlicedSliceTargetTypes.push_back(kind);
  }
}

void LongTermAchievementManager::Hide() {
  if (mainScreen) mainScreen->Hide();
  if (stepShowing_) HideWinScreen();
}

std::string LongTermAchievementManager::GetAchievementPlayerPrefString(int id) {
  return fmt::format("LTA_{}", id);
}

void LongTermAchievementManager::SaveAchievement(const LTAchievement& achievement) {
  Prefs().SetString(GetAchievementPlayerPrefString(achievement.achievementID),
                    GetAchievementProgressString(achievement.state, achievement.currentValue));
}

void LongTermAchievementManager::Claim(const LTAchievement& achievement, int tier) {
  for (const LTAchievementRewardData& reward : achievement.rewards[tier].ListReward()) {
    // Owed from the commit, so that the save of the won level holds them; the panel counts them in.
    if (reward.rewardType == LTAchievementRewardType::Coin) {
      // Tiers complete in rising order and the config reader gives each one coin reward, so a
      // payout's position here follows the tiers. CountUpReward relies on that position.
      owed_[achievement.achievementID].push_back(Coins().Owe(reward.Value()));
    }
  }
}

void LongTermAchievementManager::SaveAll() {
  for (const auto& achievement : playerAchievementList) {
    achievement->Save();
  }
  Prefs().Save();
}

void LongTermAchievementManager::CommitLevel() {
  // The exchange runs only while the feature is on, so a call made while it is off does not use up
  // the one commit.
  if (!IsActive() || std::exchange(committed_, true)) return;
  // Progress would refuse these reports, as committed_ is already true, so they go to the
  // achievements directly.
  const auto report = [this](LTAchievementType type) {
    for (const auto& achievement : playerAchievementList) {
      achievement->AddProgressToEligibleQuests(type, MissionSliceTargetType::None, 1, true);
    }
  };
  if (!_isPlayerTouchedGround) report(LTAchievementType::DoNotTouchTheGround);
  report(LTAchievementType::LevelBeat);

  snapshots_.clear();
  for (const auto& achievement : playerAchievementList) {
    // The copy constructor brings over only the tier and the committed value; the next two lines
    // add the rest. With 8 of 10 in tier 0 and 5 temporary units, the snapshot stays at tier 0
    // with 8, while SaveAll moves the live one to tier 1 with 3, if that tier needs more.
    auto snapshot = std::make_unique<LTAchievement>(*achievement);
    snapshot->isChanged = achievement->isChanged;
    snapshot->currentTemporary = achievement->currentTemporary;
    snapshots_.push_back(std::move(snapshot));
  }
  SaveAll();
  completed_.clear();
  changed_.clear();
  for (const auto& snapshot : snapshots_) {
    const LTAchievement* live = FindLive(snapshot->filterID);
    if (live && live->state != snapshot->state) completed_.push_back(snapshot.get());
    // The snapshot is asked, not the live achievement: one that finished its last tier just now
    // still counts as changed, one that was finished before this level does not.
    if (snapshot->isChanged && !snapshot->IsCompleteAll()) changed_.push_back(snapshot.get());
  }
}

void LongTermAchievementManager::OnGameSuccess() {
  if (!IsActive()) {
    EndStep();
    return;
  }
  OnDisplay.Invoke();
  CommitLevel();
  if (changed_.empty()) {
    EndStep();
    return;
  }
  // From here until HideWinScreen clears it, Setup leaves playerAchievementList alone, so the live
  // achievements given to the panel are not destroyed under it.
  stepShowing_ = true;
  if (!completed_.empty()) {
    StartRoutine(CompletionSequence());
    return;
  }
  const LTAchievement* shown = GetAchievementToShowOnEndScreen(false, completed_, changed_);
  const LTAchievement* live = shown ? FindLive(shown->filterID) : nullptr;
  if (!live || !winScreen) {
    // Nothing to show, so nothing to wait for.
    EndStep();
    return;
  }
  UpdateAchievementQueList(shown->achievementID);
  winScreen->Setup(*shown, true);
  winScreen->ShowProgress(*live);
  ShowContinueButton();
}

// Shows the completed achievements one after another. Each turn waits until the id appears in
// showedAchievementIds, moves it to the back of the queue, pauses, and clears the panel unless it
// was the last. The references last across the waits because snapshots_ owns the old states.
Routine LongTermAchievementManager::CompletionSequence() {
  for (std::size_t i = 0; i < completed_.size(); ++i) {
    const LTAchievement& old = *completed_[i];
    const LTAchievement* live = FindLive(old.filterID);
    if (!live || !winScreen) continue;
    const int id = old.achievementID;
    winScreen->Setup(old, i == 0);
    winScreen->ShowProgress(*live);
    co_await Until([this, id] { return std::ranges::count(showedAchievementIds, id) > 0; });
    UpdateAchievementQueList(id);
    co_await Seconds(kBetweenCompleted);
    if (i + 1 < completed_.size()) co_await winScreen->HideCurrentAchievementForNext();
  }
  ShowContinueButton();
}

void LongTermAchievementManager::ShowContinueButton() {
  if (!continueButton) return;
  continueButton->SetActive(true);
  KillTweens(continueButton);
  TweenScale(*continueButton, 1, kContinueShowSeconds).SetEase(Ease::OutBack);
}

void LongTermAchievementManager::EndStep() {
  if (endScreenFeature) endScreenFeature->DoHide();
}

void LongTermAchievementManager::HideWinScreen() {
  // Comes before the early returns, so payment does not depend on the button or on the step having
  // shown. It also reaches payouts whose count was never started.
  for (const auto& [id, payouts] : owed_) {
    for (const core::Payout& payout : payouts) {
      payout.PayNow();
    }
  }
  if (!continueButton) return;
  if (!IsActive() || !stepShowing_) {
    continueButton->SetActive(false);
    return;
  }
  stepShowing_ = false;
  if (winScreen) winScreen->Hide();
  KillTweens(continueButton);
  TweenScale(*continueButton, 0, kContinueHideSeconds).OnComplete([this] {
    if (continueButton) continueButton->SetActive(false);
  });
}

void LongTermAchievementManager::CountUpReward(int id) {
  const auto found = owed_.find(id);
  if (found == owed_.end()) return;
  // The old count is the index of the next payout: with two tiers owed, the first call takes 0,
  // the second 1, and a third returns at the test below.
  const int next = counted_[id]++;
  if (next >= static_cast<int>(found->second.size())) return;
  found->second[next].CountUp(core::CountStyle::AfterCoinFlight());
}

// Returns the kept order if each part is a whole integer and there are as many parts as configured
// achievements. Otherwise the order starts again from the config, for example "4-7-9", and is
// saved at once, so changing the number of achievements resets the turns.
std::string LongTermAchievementManager::GetAchievementQueString() {
  const std::vector<LTAchievementData>& list = AchievementDataList();
  std::string kept = Prefs().GetString(LtaQuePlayerPref);
  if (Prefs().HasKey(LtaQuePlayerPref)) {
    std::vector<std::string_view> parts;
    bool readable = true;
    for (const auto part : std::views::split(std::string_view(kept), '-')) {
      const std::string_view text(part.begin(), part.end());
      int id = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
      if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        readable = false;
      }
      parts.push_back(text);
    }
    if (readable && parts.size() == list.size()) return kept;
  }
  std::vector<int> ids;
  for (const LTAchievementData& data : list) {
    ids.push_back(data.achievementID);
  }
  const std::string rebuilt = fmt::format("{}", fmt::join(ids, "-"));
  Prefs().SetString(LtaQuePlayerPref, rebuilt);
  Prefs().Save();
  return rebuilt;
}

std::vector<int> LongTermAchievementManager::GetAchievementQueList() {
  const std::string text = GetAchievementQueString();
  std::vector<int> ids;
  if (text.empty()) return ids;
  for (const auto part : std::views::split(std::string_view(text), '-')) {
    const std::string_view id(part.begin(), part.end());
    int value = 0;
    // The result needs no test, as the text was either checked or built by
    // GetAchievementQueString.
    std::from_chars(id.data(), id.data() + id.size(), value);
    ids.push_back(value);
  }
  return ids;
}

// Moves the id to the back, so that the others get their turn first: "0-1-2-3" with 1 becomes
// "0-2-3-1".
void LongTermAchievementManager::UpdateAchievementQueList(int id) {
  std::vector<int> ids = GetAchievementQueList();
  if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
  ids.push_back(id);
  Prefs().SetString(LtaQuePlayerPref, fmt::format("{}", fmt::join(ids, "-")));
  Prefs().Save();
}

const LTAchievement* LongTermAchievementManager::GetAchievementToShowOnEndScreen(
    bool isAnyAchievementCompleted, const std::vector<const LTAchievement*>& completed,
    const std::vector<const LTAchievement*>& changed) {
  const std::vector<const LTAchievement*>& candidates =
      isAnyAchievementCompleted ? completed : changed;
  // The queue is the outer loop, so its order decides, not that of the candidates: with queue
  // 2-0-1 and candidates 1 and 0, the result is 0.
  for (const int id : GetAchievementQueList()) {
    for (const LTAchievement* candidate : candidates) {
      if (candidate->achievementID == id) return candidate;
    }
  }
  LogWarning("Can't find any achievement to show");
  return nullptr;
}

// The pointer is borrowed from playerAchievementList and dies when Setup replaces the list.
LTAchievement* LongTermAchievementManager::FindLive(std::string_view filterID) const {
  for (const auto& achievement : playerAchievementList) {
    if (achievement->filterID == filterID) return achievement.get();
  }
  return nullptr;
}

}  // namespace dorvent::progression
