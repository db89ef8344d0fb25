/*
 * Asks for the rewarded video and handles its reward, which takes a different path in each look.
 * The classic look only sets extraScoreValue and leaves payment to its listener, while the
 * made-over one flies coins and counts the balance up.
 */
#include "shop/extra_money/get_extra_money_rw.h"

#include "core/coins/wallet.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "corvane/corvane.h"
#include "engine/ui/projection.h"
#include "screens/adverts/adds_manager.h"
#include "services/shop_services.h"

namespace dorvent::shop {

void GetExtraMoneyRW::GetExtraMoney() {
  Require<screens::AddsManager>().ShowRWGetExtraMoney();
}

void GetExtraMoneyRW::ExtraMoneyRarned() {
  Log("Extra money earned");
  extraScoreValue.SetMyValue(kVideoCoins);
  if (!core::IsUIMakeoverActive()) return;
  PlayCoinsAnimationUIMakeover();
  AddCurrencyUIMakeover(kVideoCoins);
}

void GetExtraMoneyRW::OnEnable() {
  moneyButtonHolder->SetActive(Corvane::IsRewardedVideoAvailable());
}

void GetExtraMoneyRW::PlayCoinsAnimationUIMakeover() {
  const Vec3 start(ui::ScreenPointOf(*rvButtonTransform), 0);
  // Twenty coins stand for the 5000 that are paid, so the number in flight says nothing about the
  // amount.
  Require<services::CoinFlightService>().Play(kVideoFlyingCoins, start, false);
}

void GetExtraMoneyRW::AddCurrencyUIMakeover(int currency) {
  Coins().Owe(currency).CountUp(core::CountStyle::AfterCoinFlight(), [] {
    Events().OnShopRefresh.RaiseInt(0);
    // The scene may have no trail shop, in which case only the refresh is raised.
    if (const auto trails = Find<services::TrailShopService>()) trails->CheckBuyables();
  });
}

}  // namespace dorvent::shop
