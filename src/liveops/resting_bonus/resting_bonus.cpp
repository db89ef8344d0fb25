/*
 * Decides at start whether a bonus is due, shows the panel and pays on the click. OnStart computes
 * the days away and the reward, ShowRewardPanel displays them, and GiveReward pays and stores
 * today as the last day played. The stored date stays untouched while a bonus is on offer, which
 * is why an unclaimed one returns. panelShown guards the payment and tells OnShowPromo whether the
 * slot has to be hidden again.
 */
#include "liveops/resting_bonus/resting_bonus.h"

#include <algorithm>

#include "core/coins/wallet.h"
#include "core/features/feature_manager.h"
#include "core/localization/localized.h"
#include "core/sound/sounds.h"
#include "corvane/corvane.h"
#include "engine/ui/projection.h"
#include "engine/ui/text.h"
#include "liveops/resting_bonus/date_time_extensions.h"
#include "screens/makeover/ui_makeover_manager.h"
#include "screens/promo/promo_helper.h"
#include "services/shop_services.h"

namespace dorvent::liveops {
namespace {

constexpr int kFlyingCoins = 20;

}  // namespace

void RestingBonus::OnCreate() {
  RewardPanel->SetActive(false);
}

void RestingBonus::OnEnable() {
  Corvane::OnCrossPromoShown().Add(this, &RestingBonus::OnShowPromo);
}

void RestingBonus::OnDisable() {
  Corvane::OnCrossPromoShown().RemoveAllOf(this);
}

void RestingBonus::OnStart() {
  if (!FeatureManager::Config().RestingBonus.IsEnabled()) {
    object().SetActive(false);
    return;
  }
  const int days =
      DateTimeExtensions::CalendarDayDifference(Config.GetNow(), Config.GetLastPlayed());
  daysSinceLastPlayed = days;
  // Covers a first start, which reads as 0 days, and a clock set back to an earlier date, which
  // gives a negative number; both just store today.
  if (days < 1) {
    Config.SaveLastPlayed();
    return;
  }
  // With 2000 a day and a limit of 30, 3 days pay 6000 and 45 days pay 60000.
  reward = Config.AmountPerDay * std::min(days, Config.MaximumRewardDay);
  ShowRewardPanel();
}

void RestingBonus::ShowRewardPanel() {
  panelShown = true;
  screens::PromoHelper::Hide();
  _hideCrossCoroutine.Stop();
  _hideCrossCoroutine = StartRoutine(HidePromo());
  const bool madeOver = core::IsUIMakeoverActive();
  Days->SetText(
      Localized(daysSinceLastPlayed == 1 ? "resting.day" : "resting.days", daysSinceLastPlayed));
  Reward->SetText(madeOver ? ui::WithThousands(reward)
                           : ui::WithCoin(fmt::format("$ {}", ui::WithThousands(reward))));
  if (rewardCoinIcon) rewardCoinIcon->SetActive(madeOver);
  RewardPanel->SetActive(true);
  core::RequestSound("pop");
  if (madeOver) screens::UIMakeoverManager::Instance()->OnFullScreenPageOpen(false);
}

void RestingBonus::GiveReward() {
  // Clears the flag while reading it, so a second click in the same showing pays nothing.
  if (!std::exchange(panelShown, false)) return;
  const auto flight = Find<services::CoinFlightService>();
  if (flight) {
    Coins().Owe(reward).CountUp(core::CountStyle::AfterCoinFlight());
    flight->Play(kFlyingCoins, Vec3(ui::ScreenPointOf(*rewardButton), 0), false);
  } else {
    Coins().Add(reward);
  }
  Config.SaveLastPlayed();
  RewardPanel->SetActive(false);
  _hideCrossCoroutine.Stop();
  screens::PromoHelper::Show();
  core::RequestSound("coins");
  if (core::IsUIMakeoverActive()) screens::UIMakeoverManager::Instance()->OnFullScreenPageClose();
}

Routine RestingBonus::HidePromo() {
  co_await EndOfFrame();
  screens::PromoHelper::Hide();
  // 100 repeats of 0.1 s keep hiding the slot for about 10 seconds.
  for (int k = 0; k < kHideRepeats; ++k) {
    co_await RealSeconds(kHideInterval);
    screens::PromoHelper::Hide();
  }
}

void RestingBonus::OnShowPromo() {
  if (panelShown) StartRoutine(HidePromo());
}

}  // namespace dorvent::liveops
