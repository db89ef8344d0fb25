/*
 * Hands out a bundle's prizes by passing each to its keeper: a skin or trail to the shop service
 * found in the scene, coins to the wallet. No state is kept here, and the calls do not depend on
 * each other's order.
 */
#include "shop/offer/iap_prompt_offer_prize_handler.h"

#include "core/coins/wallet.h"
#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "engine/scene/component.h"
#include "services/shop_services.h"

namespace dorvent::shop {

void IAPPromptOfferPrizeHandler::ClaimSkinWithId(int itemID) {
  if (const auto shop = Find<services::KnifeShopService>()) {
    shop->UnlockOnboardingKnife(itemID);
  } else if (!Remote().RemoteSettings.useShopCategories) {
    // With shop categories on, a missing knife shop passes without a message.
    LogError("Cannot Find ShopData in Scene");
  }
}

void IAPPromptOfferPrizeHandler::ClaimTrailWithId(int itemID) {
  if (const auto shop = Find<services::TrailShopService>()) {
    shop->RewardItemWithId(itemID);
  } else {
    LogError("Can't find TrailShopController Instance to reward player");
  }
}

void IAPPromptOfferPrizeHandler::ClaimCoinsAnimated(int value) {
  // The delay runs on unscaled time, so a paused game does not hold it up.
  Coins().Owe(value).CountUp({.delay = 1, .unscaledDelay = true}, [] {
    Events().OnShopRefresh.RaiseInt(0);
    if (const auto trails = Find<services::TrailShopService>()) trails->CheckBuyables();
  });
}

void IAPPromptOfferPrizeHandler::ClaimCoins(int value) {
  Coins().Add(value);
}

}  // namespace dorvent::shop
