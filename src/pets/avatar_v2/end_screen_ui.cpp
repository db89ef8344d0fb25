/*
 * Runs the win screen's pet bonus, from the step that opens the panel to the coins in the wallet.
 * The step asks the manager to display and hide the panel; `HandleUI` owes the bonus, counts the
 * percentage up and then lets `CoinAnimation` count the coins in. Both classes meet in `payout_`,
 * which is paid at once if the player leaves early.
 */
#include "pets/avatar_v2/end_screen_ui.h"

#include "core/localization/localized.h"
#include "engine/animation/tween.h"
#include "pets/manager/avatar_v1_controller.h"
#include "screens/coins/coin_anim_script.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "services/shop_services.h"

namespace dorvent::pets {
namespace {

constexpr float kCountSeconds = 1;
constexpr int kFlyingCoins = 10;
constexpr float kClassicDelay = 1.5f;
constexpr float kMadeOverCountSeconds = 0.3f;

bool IsMadeOver() {
  return screens::UIMakeoverManager::IsFeatureActive();
}

std::string_view CurrencyMark() {
  return IsMadeOver() ? "" : "$";
}

}  // namespace

void AvatarV2EndScreenFeature::OnShow() {
  hiding_ = false;
  if (const auto manager = object().GetComponent<AvatarV1Controller>()) {
    manager->DisplayEndscreenUI();
  } else {
    // With no manager on this object there is no panel to show, so the step ends at once and the
    // chain goes on.
    EndScreenFeature::DoHide();
  }
}

void AvatarV2EndScreenFeature::DoHide() {
  // A second tap on continue while the panel folds is the same one.
  if (std::exchange(hiding_, true)) return;
  const auto manager = object().GetComponent<AvatarV1Controller>();
  if (!manager) {
    EndScreenFeature::DoHide();
    return;
  }
  if (_panel) _panel->PayOwed();
  // The base class ends the step from the callback, after the panel is hidden, so the next step
  // does not start over it.
  manager->HideEndscreenUI([this] { EndScreenFeature::DoHide(); });
}

namespace avatar_v2 {

int EndScreenUI::ShareOf(float percent, int score) {
  // The cast drops the fraction: 15 percent of 333 is 49.95 and gives 49 coins.
  return static_cast<int>(percent / 100.0f * static_cast<float>(score));
}

void EndScreenUI::OnEnable() {
  _controller = AvatarV1Controller::Instance();
  const Avatar* pet = _controller ? _controller->Avatar() : nullptr;
  if (_avatarImage && pet) {
    if (const AvatarModel* stage = pet->GetSelectedAvatarModel())
      _avatarImage->sprite = stage->Sprite();
  }
}

void EndScreenUI::OnStart() {
  if (!_coinImage) return;
  if (IsMadeOver()) {
    _coinImage->sprite = _uiMakeoverCoinSprite;
    _coinImage->object().SetActive(true);
  } else {
    _coinImage->object().SetActive(false);
  }
}

void EndScreenUI::UpdateBonusText(float value) {
  if (_bonusText) _bonusText->SetText(Localized("pets.v2_bonus", std::lround(value)));
  if (_cashText) {
    const int score = _ingameScore ? _ingameScore->Value : 0;
    // Uses the same rounding as `HandleUI`, so at the full percentage the text shows the amount
    // that is owed.
    _cashText->SetText(Localized("pets.v2_cash", CurrencyMark(), ShareOf(value, score)));
  }
}

Routine EndScreenUI::HandleUI() {
  if (!_controller) _controller = AvatarV1Controller::Instance();
  const Avatar* pet = _controller ? _controller->Avatar() : nullptr;
  const int bonus = pet ? pet->GetBonusCashForSelectedAvatar() : 0;
  const int score = _ingameScore ? _ingameScore->Value : 0;
  rewardAmount = ShareOf(static_cast<float>(bonus), score);
  // Owed before anything is shown, so that a save during the count holds it.
  payout_.PayNow();
  // This replaces the previous payout, which is why that one is paid just before.
  payout_ = Coins().Owe(rewardAmount);
  UpdateBonusText(0);
  const Tween count = TweenValue<float>(
      this, [] { return 0.0f; }, [this](float value) { UpdateBonusText(value); },
      static_cast<float>(bonus), kCountSeconds);
  co_await count;
  UpdateBonusText(static_cast<float>(bonus));
  CoinAnimation();
}

void EndScreenUI::CoinAnimation() {
  if (IsMadeOver()) {
    const auto flight = Find<services::CoinFlightService>();
    if (!flight || !_coinImage) {
      payout_.CountUp({.seconds = kMadeOverCountSeconds, .ease = Ease::Linear});
      return;
    }
    // A copy for the callback, so that the flight pays the bonus it was started for even if
    // `payout_` has been replaced by then.
    const core::Payout payout = payout_;
    flight->Play(kFlyingCoins, _coinImage->object().position(), true).Then(*this, [payout] {
      payout.CountUp({.seconds = kMadeOverCountSeconds, .ease = Ease::Linear});
    });
    return;
  }
  if (_coinAnim && _coinTarget) _coinAnim->PlayAnim(kFlyingCoins, *_coinTarget);
  // The payment does not depend on the burst above; its delay of 1.5 seconds gives the coins time
  // to fly.
  payout_.CountUp(
      {.delay = kClassicDelay, .unscaledDelay = true, .seconds = kMadeOverCountSeconds});
}

void EndScreenUI::PayOwed() {
  payout_.PayNow();
}

void EndScreenUI::DoHide() {
  PayOwed();
  if (_endScreenFeature) _endScreenFeature->DoHide();
}

}  // namespace avatar_v2
}  // namespace dorvent::pets
