#pragma once

#include <vector>

#include "core/values/game_values.h"
#include "screens/win/end_screen_feature.h"

namespace dorvent::engine::ui {
class Button;
class Canvas;
class Rect;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

class CoinAnimScript;
class FinishRVMultiplierPointerMover;

/// The finish meter: a pointer swings over multipliers, and a video claims the one it stops on.
class FinishRVMultiplierV2Controller final : public Component {
 public:
  void DisplayUI();
  void HideUI(Action callback);
  void StopSlider();
  void Claim(bool success);
  void OnContinueButton();
  void UpdateCurrentScore(float value);

  Handle<ui::Canvas> canvas;
  Handle<Object> content;
  Handle<ui::Button> claimButton;
  Handle<ui::Button> continueButton;
  Handle<Object> disabledButton;  ///< Stands in for the claim button when there is no video.
  /// The right edge of each zone, and for each its multiplier, picture and celebration.
  std::vector<Handle<ui::Rect>> rewardMarkers;
  std::vector<int> rewardMultipliers;
  std::vector<Handle<Object>> rewardMultiplierHolders;
  std::vector<Handle<Object>> claimEffects;
  Handle<ui::Canvas> coinAnimCanvas;
  Handle<CoinAnimScript> coinAnim;
  Handle<ui::Rect> coinTarget;
  Handle<ui::Text> continueText;
  Handle<ui::Text> rewardText;
  Handle<Object> _glowRewardDisplay;
  Handle<EndScreenFeature> endScreenFeature;
  Callbacks<> OnDisplay;

  float buttonScaleDuration = 0.5f;
  float uiScaleDuration = 0.5f;
  float coinAnimationDelay = 1.5f;
  float continueButtonDelay = 5;

 private:
  void OnCreate() override;
  void OnStart() override;

  void RequestVideo();
  void ShowNoVideo();
  void StartSlider();
  Routine Swing();
  void CalculateReward();
  void ScaleUpReward();
  void UpdateRewardText();
  void CoinAnimation();
  int Reward() const { return SafeMultiply(extraScore.Value, _rewardMultiplier); }

  core::IntValue& inGameScore = Values().inGameScore;
  core::IntValue& extraScore = Values().extraScore;
  Handle<FinishRVMultiplierPointerMover> _pointerMover;
  TaskHandle swing_;
  bool _isActive = false;
  bool _isMoving = false;
  bool hiding_ = false;
  float _playButtonScale = 1;
  int _rewardMultiplier = 0;
  int _rewardMultiplierIndex = 0;
};

/// The step of the win screen for the controller on the same object.
class EndScreenFeatureFinishRVMultiplierV2 final : public EndScreenFeature {
 public:
  void OnShow() override;
  void OnContinue() override;
};

}  // namespace dorvent::screens
