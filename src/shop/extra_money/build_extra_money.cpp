/*
 * Adds the button that offers coins for a video to the knife shop's card and connects it to
 * GetExtraMoneyRW. A click asks for the video, and the event raised for a watched one leads to the
 * payment. Without a ShopManager, even an inactive one, nothing is built.
 */
#include "shop/extra_money/build_extra_money.h"

#include "core/coins/wallet.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/sound/sounds.h"
#include "shop/extra_money/get_extra_money_rw.h"
#include "shop/knives/views/shop_manager.h"
#include "shop/page/shop_page.h"

namespace dorvent::shop {

void BuildExtraMoney(GameScene& scene) {
  const auto shop = Find<ShopManager>(Inactive::Include);
  if (!shop) return;

  auto& offer = shop->extraMoneyHolder->Add<GetExtraMoneyRW>();
  const auto button = VideoCoinsButton(offer.object(), "WatchExtraMoney")
                          .OnClick(offer, &GetExtraMoneyRW::GetExtraMoney);
  offer.moneyButtonHolder = button;
  offer.rvButtonTransform = button;
  // Outside the shop's screen, so that a watched video pays whatever has become of that.
  core::Listen(scene.managers, Events().OnGetExtraMoneyPlayed)
      .OnRaiseEmpty.Add(offer, &GetExtraMoneyRW::ExtraMoneyRarned);

  // In the made-over look GetExtraMoneyRW adds the coins to the balance itself, so the listener
  // below would pay a second time.
  if (core::IsUIMakeoverActive()) return;
  offer.extraScoreValue.MyValueChanged.Add(offer, [](int reward) {
    Coins().Add(reward);
    core::RequestSound("coins");
  });
}

ui::ButtonWidget VideoCoinsButton(Object& parent, std::string name) {
  const std::string reward = fmt::format("+{} {}", ui::WithThousands(kVideoCoins), ui::kCoin);
  return ui::VideoButton(parent, std::move(name), reward).Centered(kShopButtonSize);
}

}  // namespace dorvent::shop
