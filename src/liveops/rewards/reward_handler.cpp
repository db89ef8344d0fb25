/*
 * Grants a prize by the type of its category: a knife is unlocked through the shop, coins go to
 * the wallet, and either grant is followed by SaveNow. The shop may be null, so it is checked
 * before a knife is looked up by intData. Coins are paid and saved first; their flight across the
 * screen is only a show that follows.
 */
#include "liveops/rewards/reward_handler.h"

#include "core/coins/wallet.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "engine/scene/device.h"
#include "engine/ui/projection.h"
#include "platform/log.h"
#include "shop/coins/screenspace_currency_controller.h"
#include "shop/knives/shop_data.h"

namespace dorvent::liveops {

Handle<shop::ShopData> RewardHandler::CurrentShopData() {
  return Find<shop::ShopData>();
}

Vec2 RewardHandler::GetScreenPoint(const Object& rect) {
  return ui::ScreenPointOf(rect);
}

void RewardHandler::UnlockReward(const RewardCategoryModel& category, const RewardModel& reward,
                                 Object* origin) {
  if (category.IsOfType(RewardCategoryModel::kSkins)) {
    UnlockKnife(reward);
  } else if (category.IsOfType(RewardCategoryModel::kCoins)) {
    AddCoins(reward.intData, origin);
  }
  Log("Unlock reward {}", category.RewardType());
}

bool RewardHandler::IsRewardedWith(const RewardCategoryModel& category,
                                   const RewardModel& reward) const {
  if (!category.IsOfType(RewardCategoryModel::kSkins)) return true;
  const auto shop = CurrentShopData();
  const auto item = shop ? shop->GetItemByInitialId(reward.intData) : nullptr;
  return !item || item->unlocked;
}

ui::Sprite RewardHandler::IconOf(const RewardCategoryModel& category,
                                 const RewardModel& reward) const {
  // The entry's own picture wins, and coins without one get the empty icon back without a look
  // into the shop.
  if (reward.icon || !category.IsOfType(RewardCategoryModel::kSkins)) return reward.icon;
  const auto shop = CurrentShopData();
  const auto item = shop ? shop->GetItemByInitialId(reward.intData) : nullptr;
  return item ? item->MyIconSprite() : ui::Sprite{};
}

void RewardHandler::UnlockKnife(const RewardModel& reward) {
  const auto shop = CurrentShopData();
  const auto item = shop ? shop->GetItemByInitialId(reward.intData) : nullptr;
  if (!item) {
    LogWarning("There is no knife {} in the shop to give", reward.intData);
    return;
  }
  // The shop's own listener stores it, selects it and asks for a save.
  item->Unlock();
  // The lookup went by the authored number in intData, but the shop is told the item's own ID.
  shop->UnlockThisItem(item->ID);
  SaveNow();
}

void RewardHandler::AddCoins(int amount, Object* origin) {
  // Read once, so that the payment and the flight follow the same look of the game.
  const bool madeOver = core::IsUIMakeoverActive();
  if (madeOver) {
    AddCurrencyUIMakeover(amount);
  } else {
    Coins().Add(amount);
  }
  SaveNow();
  // The coins are already paid and saved here, so a null origin costs nothing but the animation.
  if (!origin) return;
  auto flight = shop::ScreenspaceCurrencyController::Instance();
  if (!flight) return;
  if (madeOver) {
    // The card may be gone after the 0.6 seconds, so it is held by a handle and checked before its
    // place is read.
    DelayedCall(object(), kMadeOverFlightDelay, [flight, from = Handle<Object>(origin)] {
      if (!from) return;
      flight->Play(kFlyingCoins, Vec3(GetScreenPoint(*from), 0), false);
    });
  } else {
    flight->Play(kFlyingCoins, coinSprite, Vec3(GetScreenPoint(*origin), 0),
                 Vec3(GetScreenPoint(*flight->uiMakeoverCoinPosition), 0));
  }
}

void RewardHandler::AddCurrencyUIMakeover(int amount) {
  core::CountStyle style;
  style.seconds = kCountSeconds;
  // AddCoins saves right after this, with the sum still counting; the callback saves once more
  // when the count ends.
  Coins().Owe(amount).CountUp(style, [] { SaveNow(); });
}

void RewardHandler::SaveNow() {
  Events().OnTriggerSave.RaiseEmpty();
  Prefs().Save();
}

}  // namespace dorvent::liveops
