/*
 * Holds what works on all pages at once: lookups, prices, buyable flags, views and equipping. Most
 * methods go through Items(), which joins the pages in order, so page order decides which
 * duplicate ID is found and which price an item gets. Changes reach the pages because the list
 * shares their items.
 */
#include "shop/knives/knife_shop.h"

#include "core/config/economy_tables.h"
#include "engine/math/random.h"
#include "shop/knives/equip/player_weapon_changer.h"
#include "shop/knives/views/page_item_handler.h"
#include "shop/knives/views/shop_manager.h"

namespace dorvent::shop {
namespace {

constexpr float kRandomUnlockInterval = 5;

}  // namespace

ShopItemPtr KnifeShop::GetItemById(int id) const {
  for (const ShopItemPtr& item : Items()) {
    if (item->ID == id) return item;
  }
  return nullptr;
}

ui::Sprite KnifeShop::IconOfItem(int id) const {
  const ShopItemPtr item = GetItemById(id);
  return item ? item->MyIconSprite() : ui::Sprite();
}

int KnifeShop::GetMaxItemID() const {
  // Starting from 0 makes 0 the answer for an empty shop.
  int largest = 0;
  for (const ShopItemPtr& item : Items()) {
    largest = std::max(largest, item->ID);
  }
  return largest;
}

void KnifeShop::CheckBuyables() {
  bool any = false;
  for (const ShopItemPtr& item : Items()) {
    item->buyable = IsAffordable(*item);
    // The loop runs on after the first hit because every item needs its flag rewritten.
    any = any || item->buyable;
  }
  onBuyablesChecked.Invoke(any);
}

void KnifeShop::InvokeRandomUnlock() {
  // Returning here also ends the repetition, as the next call is booked only below.
  if (myPages.empty() || myPages.front().myItems.empty()) return;
  const auto& items = myPages.front().myItems;
  items[Rng().Range(0, static_cast<int>(items.size()))]->Unlock();
  CallAfter(kRandomUnlockInterval, [this] { InvokeRandomUnlock(); });
}

std::vector<ShopItemPtr> KnifeShop::Items() const {
  std::vector<ShopItemPtr> items;
  for (const PageScriptableObject& page : myPages) {
    items.insert(items.end(), page.myItems.begin(), page.myItems.end());
  }
  return items;
}

void KnifeShop::SetNewPrices() {
  const std::span<const int> prices = core::EconomyBalanceManager::KnivesPrices();
  const std::vector<ShopItemPtr> items = Items();
  // The shorter list sets the limit: 10 prices for 14 items leave the last four as they were, and
  // an empty table changes nothing.
  for (std::size_t k = 0; k < std::min(prices.size(), items.size()); ++k) {
    items[k]->Price = prices[k];
  }
}

void KnifeShop::MakePageViews() {
  if (!sm) return;
  for (const PageScriptableObject& page : myPages) {
    const Products products = page.products();
    // The views wait for the shop to open, but their pictures need not.
    for (const ProductPtr& product : products) {
      PageItemHandler::DrawIconAhead(*product, products.size(), page.getExtraMoneyRW);
    }
    sm->MakePages(products, page.randomAssign, page.getExtraMoneyRW);
  }
}

void KnifeShop::RequestEquip() {
  // Stopping the earlier wait leaves at most one routine to equip the player.
  _SetPlayerWeaponCoroutineInstance.Stop();
  _SetPlayerWeaponCoroutineInstance = StartRoutine(SetPlayerWeaponCoroutine());
}

Routine KnifeShop::SetPlayerWeaponCoroutine() {
  // Looks again each frame, since the player may appear later than the request.
  while (!Find<PlayerWeaponChanger>()) {
    co_await NextFrame();
  }
  Require<PlayerWeaponChanger>().SetPlayerWeapon();
}

}  // namespace dorvent::shop
