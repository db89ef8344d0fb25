#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class Animator;
}

namespace dorvent::engine::ui {
class Canvas;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

class ContinueButton;

/// The win screen of one look, and the parts of it that other features build on.
///
///     WinScreen& screen = WinScreen::Current();
///     ui::VideoButton(*screen.videoSlot, "WatchDouble", words).At({}).OnClick(...);
class WinScreen final : public Component {
 public:
  /// These work as soon as BuildWinScreen has run.
  static WinScreen& OfLook(bool madeOver);
  static WinScreen& Current();

  /// At the win, before the level number goes up.
  void NameLevel();
  void Show();

  bool madeOver = false;
  Handle<ui::Canvas> canvas;  ///< Disabled until it is shown; the objects in it are active.
  Handle<Animator> animator;  ///< Plays the entrance.
  Handle<ui::Text> levelLabel;
  Handle<Object> reward;  ///< The coin and its label.
  Handle<Object> rewardCoin;
  Handle<ui::Text> rewardLabel;  ///< Follows the extra score.
  Handle<Object> stage;          ///< Holds all of the above, and is inactive until it is shown.
  /// Fills the screen, holds the two slots, and shrinks away when the player goes on.
  Handle<Object> offers;
  Handle<Object> meterSlot;  ///< 860 x 240, under the reward.
  Handle<Object> videoSlot;  ///< 700 x 200, between the meter and the continue button.
  Handle<ContinueButton> continueButton;

  /// Before the first step of the chain.
  Callbacks<> onShown;

 private:
  void RollRewardTo(int amount);
  void WriteReward(int amount);

  int shownReward_ = 0;
  Tween roll_;
};

}  // namespace dorvent::screens
