#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace dorvent::core {
class IntValue;
}

namespace dorvent::engine {
class Animator;
}

namespace dorvent::engine::ui {
class Canvas;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::progression {

class DynamicLeaderboardController;

/// The win screen that the leaderboard stands in for: it waits for the level's interstitial, then
/// plays the board while the level's coins count up, offers a video that adds twice as many, and
/// goes on to the next level.
class WinScreenView final : public Component {
 public:
  /// Factor of the score that a watched video adds.
  static constexpr int kVideoBonusFactor = 2;
  static constexpr int kFlyingCoins = 50;

  void Show();
  void OnInterstitialCompleted();
  void OnRvWatched(bool success);
  void OnNextClicked() { OnContinueClicked(); }
  /// Saves and reloads the game for the next level, the first time only.
  void OnContinueClicked();

  core::IntValue* score = nullptr;  ///< The level's coins, which the wallet owes from the win.
  Handle<ui::Text> scoreText;
  Handle<Object> continueButton;
  core::IntValue* playerLevel = nullptr;
  ui::Sprite coinSprite;
  Handle<Object> coinMoveToTarget;
  Handle<ui::Canvas> canvas;
  Handle<Object> blocker;
  float leaderboardDuration = 0;

 private:
  Routine CountScore();
  /// Shows that the count has reached `value`, if it was not shown already.
  void ShowScore(int value);
  int FinalScore() const;

  Handle<DynamicLeaderboardController> controller_;
  int shownScore_ = 0;
  bool counted_ = false;
  bool credited_ = false;
  bool continued_ = false;
  Tween punch_;
};

/// Chooses the win screen of a won level: the leaderboard while its test is on, else the win
/// canvas of the current look.
class WinScreenSwitchView final : public Component {
 public:
  ui::Canvas& TargetCanvas() const;
  /// When the level has been won.
  void OnShow();

  Handle<ui::Canvas> defaultCanvas;
  Handle<ui::Canvas> uiMakeoverCanvas;
  Handle<Animator> uiMakeoverAnimator;
  Handle<WinScreenView> dynamicLeaderboardView;
  Handle<WinScreenView> uiMakeoverDynamicLeaderboardView;  ///< Optional.

 private:
  void EnableTargetCanvas();
};

}  // namespace dorvent::progression
