#pragma once

#include <vector>

#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Button;
class Rect;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// An arrow runs along a bar of remotely set multipliers, and a video pays the one under it.
class GamifiedRVUI final : public Component {
 public:
  void StopArrow() { _moveBar = 0; }
  void OnRewardedButtonClick();
  void OnNoThanksClicked() { DelayedContinue(); }
  /// Never below 1, so that a video cannot cost coins.
  float GetReward() const;

  Handle<ui::Button> _continueButton;
  Handle<ui::Text> _scoreText;
  Handle<ui::Rect> _arrow;
  Handle<ui::Rect> _bar;
  std::vector<Handle<ui::Text>> _rewardTexts;
  Handle<Object> _content;
  float _moveSpeed = 1;  ///< Canvas units a second.

 private:
  void OnStart() override;
  void Update() override;

  void RVWatched(bool complete);
  void DelayedContinue();

  core::IntValue& inGameScore = Values().inGameScore;
  core::IntValue& extraScore = Values().extraScore;
  std::vector<float> _rewards;
  int _moveBar = 0;  ///< 1 to the right, -1 to the left.
  bool chosen_ = false;
};

}  // namespace dorvent::screens
