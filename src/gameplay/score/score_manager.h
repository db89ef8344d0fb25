#pragma once

#include "core/coins/wallet.h"
#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Pays for cuts as they happen, and owns the one reward of a won level.
///
/// That reward is `Values().extraScore`. It is owed from `OnGameSuccess` on, follows every later
/// SetMyValue of the extra score, and is paid once however often it is counted. So a finish or a
/// screen only sets the extra score and raises `OnCoinCollectionStarted`; it never pays by itself.
class ScoreManager final : public Component {
 public:
  Callbacks<> OnMoneyDoubled;
  float popupDelay = 0.5f;  ///< Seconds without a cut after which a run of cuts has ended.

  void OnTargetCutPositionMultiplierScenario(Vec3 position);
  void OnTargetCutCustomScore(int score, Vec3 position);
  void DoFeedback();
  /// Reports the run of cuts that has ended, and begins the next.
  void PopupFinalCutValue();
  void DoubleTheScore();

  void OnGameSuccess();
  /// Counts the extra score into the balance. Before the win it is a gift, which this uses up.
  void OnCoinCollectionStarted();
  /// Empty until the level is won.
  const core::Payout& levelReward() const { return levelReward_; }

 private:
  void OnStart() override;
  void OnDisable() override;

  Routine SubscribeLater();
  int WithCombo(int points) const;
  void RecordCut(int points, Vec3 position);

  core::IntValue& inGameScore = Values().inGameScore;
  core::IntValue& extraScore = Values().extraScore;
  core::IntValue& multiplier = Values().multiplier;
  core::IntValue& currentCUts = Values().currentCUts;
  Vec3 lastPosition;
  TaskHandle feedbackCall_;
  core::Payout levelReward_;
};

}  // namespace dorvent::gameplay
