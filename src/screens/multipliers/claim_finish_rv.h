#pragma once

#include <vector>

#include "core/values/game_values.h"
#include "screens/win/end_screen_feature.h"

namespace dorvent::screens {

/// The finish video: the amount follows a sliding pointer until the player claims it.
class ClaimFinishRV final : public Component {
 public:
  /// Shows the offer, or ends the step if there is none for this level.
  void StartValueUpdate();
  /// Freezes the amount for good, and asks for the video.
  void Claim();
  void Cancel() { valueUpdate_.Stop(); }
  bool IsContinueActive() const { return continueButton->activeSelf(); }

  /// The borders between the zones, from left to right. There is one more multiplier than these.
  std::vector<Handle<Object>> dividers;
  std::vector<int> multipliers;
  Handle<Object> slider;
  Handle<Object> panel;  ///< Inactive until the offer is shown.
  Handle<Object> continueButton;
  Handle<Object> originalContinue;
  Handle<Object> disabledOverlay;
  Handle<EndScreenFeature> endScreenFeature;
  int baseScoreUpperLimit = 250000;
  float continueDelay = 1.5f;

  core::IntValue multiplierValue{"FinishMultiplier"};
  core::IntValue claimValue{"FinishClaim"};
  Callbacks<> onRVClaim;
  Callbacks<> onRVComplete;

 private:
  void OnStart() override;

  Routine UpdateValue();
  void ReadPointer();
  void RewardCallback(bool success);

  core::IntValue& extraScore = Values().extraScore;
  core::IntValue& inGameScore = Values().inGameScore;
  TaskHandle valueUpdate_;
  bool _isActive = false;
  bool _triggeredHaptics = false;
  bool awaitingVideo_ = false;
};

/// The step of the win screen for the ClaimFinishRV on the same object.
class EndScreenFeatureFinishRV final : public EndScreenFeature {
 public:
  void OnShow() override;
  /// Only hides the offer: whoever declines it also calls DoHide.
  void OnContinue() override;
};

}  // namespace dorvent::screens
