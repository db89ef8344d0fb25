#pragma once

#include "core/coins/wallet.h"
#include "core/values/value_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "pets/manager/pet_screens.h"
#include "screens/win/end_screen_feature.h"

namespace dorvent::screens {
class CoinAnimScript;
}  // namespace dorvent::screens

namespace dorvent::pets {

class AvatarV1Controller;

namespace avatar_v2 {
class EndScreenUI;
}  // namespace avatar_v2

/// The win screen's step of the selected pet's bonus. On the pet manager's object.
class AvatarV2EndScreenFeature final : public screens::EndScreenFeature {
 public:
  void OnShow() override;
  void OnContinue() override { DoHide(); }
  /// Hides the panel, with its coins paid, and then ends the step.
  void DoHide() override;

  Handle<avatar_v2::EndScreenUI> _panel;

 private:
  bool hiding_ = false;
};

namespace avatar_v2 {

/// The win screen's panel of the selected pet: its bonus counts up from 0 to its percentage, with
/// that share of the level's score beside it, which is then paid.
class EndScreenUI final : public PetEndScreen {
 public:
  /// The percentage counts up, and the coins follow it.
  Routine HandleUI() override;
  void DoHide() override;
  void UpdateBonusText(float value);
  void CoinAnimation();
  /// Whatever of the bonus is still to be counted in.
  void PayOwed();
  /// The share of a score that a percentage gives.
  static int ShareOf(float percent, int score);
  int RewardAmount() const { return rewardAmount; }

  Handle<ui::Image> _avatarImage;
  Handle<ui::Text> _bonusText;
  Handle<ui::Text> _cashText;
  core::IntValue* _ingameScore = nullptr;
  Handle<ui::Rect> _coinTarget;
  Handle<AvatarV2EndScreenFeature> _endScreenFeature;
  Handle<screens::CoinAnimScript> _coinAnim;
  Handle<ui::Image> _coinImage;
  ui::Sprite _uiMakeoverCoinSprite;

 private:
  void OnEnable() override;
  void OnStart() override;

  Handle<AvatarV1Controller> _controller;
  int rewardAmount = 0;
  /// The bonus, owed from the moment the count starts.
  core::Payout payout_;
};

}  // namespace avatar_v2
}  // namespace dorvent::pets
