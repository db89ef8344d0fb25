/*
 * Runs the offer to enter the wheel. Show picks the look and either the pay or the video button,
 * and Pay and ShowRewardedVideo both mark the entry as paid with the manager before they leave
 * through GotoEntrance. NoThanks leaves through Hide instead, which announces the return to the
 * main menu. The isShown flag guards the three buttons' actions, so a click or a video that ends
 * after the panel has closed does nothing.
 */
#include "bonus/wheel_of_fortune/pay_panel.h"

#include <fmt/core.h>

#include "bonus/wheel_of_fortune/wheel_of_fortune_config.h"
#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "core/coins/wallet.h"
#include "core/events/game_event.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "corvane/corvane.h"
#include "engine/animation/object_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/words.h"
#include "screens/adverts/rv_button.h"
#include "services/pet_service.h"
#include "services/screen_services.h"

namespace dorvent::bonus {
namespace {

void ShowPromo(bool show) {
  if (const auto promo = Find<services::PromoService>()) show ? promo->Show() : promo->Hide();
}

}  // namespace

void PayPanel::Show(const WheelOfFortuneConfig& shownWith) {
  ShowPromo(false);
  config = &shownWith;
  isShown = true;
  const PayPanelView& look = view();
  // The other look is switched off too, as the makeover switch may have changed since the last
  // time.
  for (const PayPanelView* other : {&classic, &madeOver}) {
    if (other->root) other->root->SetActive(other == &look);
  }
  const auto manager = WheelOfFortuneManager::Instance();
  const bool paidBefore = manager && manager->IsEntryPaid();
  const int fee = config->EntranceFee;
  // With a fee of 100, a player with 100 coins gets the pay button and one with 99 the video. An
  // entry already paid for gets the pay button whatever the coins.
  if (paidBefore || Coins().CanAfford(fee)) {
    if (paidBefore) {
      look.PriceText->SetText(Localized("wheel.play_paid"));
    } else if (core::IsUIMakeoverActive()) {
      // The coin goes with the text, which is longer in some languages.
      look.PriceText->SetText(fmt::format("{} {}", ui::kCoin, LocalizedString("wheel.pay", fee)));
    } else {
      look.PriceText->SetText(ui::WithCoin(LocalizedString("wheel.pay_classic", fee)));
    }
    look.PayButton->SetActive(true);
    look.RewardedVideoButton->SetActive(false);
  } else {
    look.RewardedVideoButton->SetActive(true);
    look.PayButton->SetActive(false);
  }
  if (config->OnExitMainMenu) config->OnExitMainMenu->RaiseEmpty();
  // An earlier reveal may still be waiting; without the stop, two routines would work on the
  // button.
  noThanks_.Stop();
  noThanks_ = StartRoutine(ShowNoThanks(config->NoThanksButtonWaitDuration));
}

void PayPanel::Hide() {
  noThanks_.Stop();
  isShown = false;
  for (const PayPanelView* look : {&classic, &madeOver}) {
    if (look->root) look->root->SetActive(false);
  }
  // There is no config before the first Show, so a Hide at that point raises nothing.
  if (config && config->OnEnterMainMenu) config->OnEnterMainMenu->RaiseEmpty();
}

void PayPanel::Pay() {
  if (!isShown || !config) return;
  const auto manager = WheelOfFortuneManager::Instance();
  if (!manager) return;
  if (!manager->IsEntryPaid()) {
    // The balance may have changed since the panel opened. If the coins no longer suffice, nothing
    // is marked and the panel stays open.
    if (!Coins().TrySpend(config->EntranceFee)) return;
    // In the frame of the payment, so that a run cut short gives the game that it paid for.
    manager->MarkEntryPaid();
    core::RequestSound("purchase");
  }
  GotoEntrance();
}

void PayPanel::ShowRewardedVideo() {
  // One request at a time: a second click while a video is pending is ignored.
  if (!isShown || waitingForVideo) return;
  if (const auto& button = view().RewardedVideoButton;
      button && screens::RefuseIfNoVideo(*button)) {
    return;
  }
  waitingForVideo = true;
  Corvane::ShowRewardedVideo(
      this,
      [this](bool watched) {
        // Cleared before the result is looked at, so a video that was not watched to the end can
        // be asked for again.
        waitingForVideo = false;
        if (!watched || !isShown) return;
        if (const auto manager = WheelOfFortuneManager::Instance()) manager->MarkEntryPaid();
        GotoEntrance();
      },
      RvTag);
}

void PayPanel::NoThanks() {
  if (!isShown) return;
  ShowPromo(true);
  const auto& features = FeatureManager::Config();
  if (features.AvatarV1.IsEnabled() || features.AvatarV1_1.IsEnabled() ||
      features.AvatarV2.IsEnabled()) {
    if (const auto pets = Find<services::PetService>()) pets->CloseFoodCounter(true);
  }
  Hide();
  if (const auto manager = WheelOfFortuneManager::Instance()) manager->SetMainMenuButtons(true);
}

// Closes the panel like Hide, but without the main menu event, since the player goes on to the
// wheel.
void PayPanel::GotoEntrance() {
  if (OnPaidForEntrance) OnPaidForEntrance->RaiseEmpty();
  noThanks_.Stop();
  isShown = false;
  for (const PayPanelView* look : {&classic, &madeOver}) {
    if (look->root) look->root->SetActive(false);
  }
}

const PayPanelView& PayPanel::view() const {
  return core::IsUIMakeoverActive() ? madeOver : classic;
}

// With a wait of 2 seconds, the button starts to grow at 2 and has its full size at 2.4. The scale
// is set to 0 before the button becomes active, so it does not flash up at full size first.
Routine PayPanel::ShowNoThanks(float wait) {
  Object& button = *view().NoThanksButton;
  button.SetActive(false);
  co_await Seconds(wait);
  button.SetLocalScale(Vec3(0));
  button.SetActive(true);
  co_await TweenScale(button, 1, kNoThanksGrowSeconds).SetOwner(*this);
}

}  // namespace dorvent::bonus
