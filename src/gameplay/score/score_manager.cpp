/*
 * Turns cuts into points, which go to the run's score and the coins. In a bonus level, ordinary
 * cuts gather in extraScore instead of the coins; success makes that sum a debt to the player, and
 * the coin collection counts it up. Each cut also requests its popup and restarts a delayed
 * feedback call.
 */
#include "gameplay/score/score_manager.h"

#include "core/events/game_events.h"
#include "core/features/feature_manager.h"

namespace dorvent::gameplay {
namespace {

/// Seconds after the start of the scene in which a coin collection is not heard.
constexpr float kDeafSeconds = 0.5f;
/// The classic coins are still in the air when their collection starts.
constexpr float kClassicCountDelay = 0.5f;

}  // namespace

void ScoreManager::OnTargetCutPositionMultiplierScenario(Vec3 position) {
  const int points = WithCombo(multiplier.Value);
  inGameScore.Add(points);
  if (Values().bonusLevelActive.Value) {
    extraScore.Add(points);
  } else {
    Coins().Add(points);
  }
  RecordCut(points, position);
}

void ScoreManager::OnTargetCutCustomScore(int score, Vec3 position) {
  const int points = WithCombo(score);
  // The coins are paid in either case; the switches only decide whether the run's score shows
  // these points too.
  if (FeatureManager::Config().Piggybank.IsEnabled() || core::IsEconomyBalanceActive()) {
    inGameScore.Add(points);
  }
  Coins().Add(points);
  RecordCut(points, position);
}

void ScoreManager::DoFeedback() {
  Events().OnDoFeedback.RaiseEmpty();
}

void ScoreManager::PopupFinalCutValue() {
  // Sent before the count and the position are cleared, as it carries both.
  Events().OnPopupValueRequest.RaiseIntVector3(currentCUts.Value, lastPosition);
  currentCUts.SetMyValue(0);
  lastPosition = Vec3(0);
}

void ScoreManager::DoubleTheScore() {
  const int doubled = SafeMultiply(inGameScore.Value, Values().countdownExtraMultiplier.Value);
  // Both scores are replaced, not added to: 120 at a multiplier of 2 sets each to 240. After a
  // success, the change to extraScore also updates the amount owed.
  extraScore.SetMyValue(doubled);
  inGameScore.SetMyValue(doubled);
  OnMoneyDoubled.Invoke();
}

void ScoreManager::OnGameSuccess() {
  // A repeated success must not create a second debt or a second listener.
  if (levelReward_) return;
  levelReward_ = Coins().Owe(extraScore.Value);
  extraScore.MyValueChanged.Add(this, [this](int coins) { levelReward_.SetAmount(coins); });
}

void ScoreManager::OnCoinCollectionStarted() {
  const auto style =
      core::CountStyle::FromHalfway(core::IsUIMakeoverActive() ? 0 : kClassicCountDelay);
  if (levelReward_) {
    levelReward_.CountUp(style);
  } else {
    // Without a success there is no debt yet, so one is made and counted at once. Clearing
    // extraScore then keeps a later collection from paying it again. The other branch leaves it
    // alone, as its listener would set the debt to 0.
    Coins().Owe(extraScore.Value).CountUp(style);
    extraScore.SetMyValue(0);
  }
}

void ScoreManager::OnStart() {
  StartRoutine(SubscribeLater());
}

void ScoreManager::OnDisable() {
  // First, or clearing the extra score would cancel what is still owed.
  extraScore.MyValueChanged.RemoveAllOf(this);
  Events().OnCoinCollectionStarted.OnRaiseEmpty.RemoveAllOf(this);
  inGameScore.SetMyValue(0);
  currentCUts.SetMyValue(0);
  // A factor, so it rests at 1; the sums around it rest at 0.
  multiplier.SetMyValue(1);
  extraScore.SetMyValue(0);
}

Routine ScoreManager::SubscribeLater() {
  co_await Seconds(kDeafSeconds);
  Events().OnCoinCollectionStarted.OnRaiseEmpty.Add(this, &ScoreManager::OnCoinCollectionStarted);
}

int ScoreManager::WithCombo(int points) const {
  if (!FeatureManager::Config().Combo.IsEnabled()) return points;
  // A cut worth 3 at a combo of 2 pays 6.
  return SafeMultiply(points, Values().comboMultiplier.Value);
}

void ScoreManager::RecordCut(int points, Vec3 position) {
  // Cancels the call of the cut before, so a quick series gets a single feedback, popupDelay after
  // its last cut.
  feedbackCall_.Stop();
  currentCUts.AutoIncreaseByOne();
  lastPosition = position;
  Events().OnPopValueRequest.RaiseIntVector3(points, position);
  feedbackCall_ = CallAfter(popupDelay, [this] { DoFeedback(); });
}

}  // namespace dorvent::gameplay
