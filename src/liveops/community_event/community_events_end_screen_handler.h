#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "screens/win/end_screen_feature.h"

namespace dorvent::engine::ui {
class Slider;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::liveops {

class CommunityEventsManager;

/// The win screen's panel of the event: the level's cuts fly one by one into the shared bar, and
/// the player's place is told.
class CommunityEventsEndScreenHandler final : public Component {
 public:
  /// Before the level's cuts are banked.
  void Prepare();
  void AnimateProgress();
  void UpdateCutProgress();
  void Hide();
  /// The classic look's own continue button gives way to the panel's.
  void OnDisplay();
  Handle<CommunityEventsManager> Manager() const;
  /// Whether cuts are still to fly.
  bool IsFlying() const { return _hold; }

  Handle<ui::Slider> progressSlider;
  Handle<ui::Text> progressText;
  Handle<ui::Text> progressMaxText;
  Handle<ui::Text> userOrderInfoText;
  Handle<ui::Text> userCurrentCut;
  Handle<Object> userProgressRect;
  Handle<Object> progressGroup;
  Handle<Object> generalParent;
  Handle<Object> mainGameContinueButton;
  Handle<Object> continueButton;
  std::vector<ui::Sprite> levelItemSprites;
  Handle<Object> foodObjectLocation;
  Handle<Object> foodObjectGoLocation;
  float holdWaitTimeMax = 0.5f;  ///< Seconds between two flying cuts at the base speed.

 private:
  void OnCreate() override;
  void Update() override;
  Routine Appear();
  void LaunchOne();
  void Finish();

  int _userCurrentCutTemp = 0;
  int _progressedCutCount = 0;
  int _totalProgressBefore = 0;
  float _holdWaitTimer = 0;
  bool _hold = false;
  Quat _progressSliderTempRotation;
  float _objectCreateSpeed = 1;
  bool lowered_ = false;
};

/// The event's step of the win screen's chain.
class EndScreenFeatureCommunityEvents final : public screens::EndScreenFeature {
 public:
  void OnShow() override;
  void OnContinue() override;
  void DoHide() override;

  Handle<CommunityEventsManager> communityEventsManager;
};

}  // namespace dorvent::liveops
