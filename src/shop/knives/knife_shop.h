#pragma once

#include "engine/scene/component.h"
#include "services/shop_services.h"
#include "shop/knives/items/page_scriptable_object.h"

namespace dorvent::shop {

class ShopManager;
class UnlockedItemsScriptableObject;

/// What the single-item shop and the shop of categories share. A scene has one of the two, built in
/// the current look: `Find<KnifeShop>()`.
class KnifeShop : public Component, public services::KnifeShopService {
 public:
  const std::vector<PageScriptableObject>& Pages() const { return myPages; }
  /// The first with that ID, or null.
  ShopItemPtr GetItemById(int id) const;
  ui::Sprite IconOfItem(int id) const override;
  int GetMaxItemID() const override;

  /// Where its purchases are kept.
  virtual UnlockedItemsScriptableObject& store() const = 0;
  /// Has the page views made, once. It is also called when the shop's screen opens.
  virtual void PopulateShop() = 0;
  /// Brings the items' `buyable`, and with it the entrance's dot, up to date with the balance.
  void CheckBuyables();
  /// For debugging: grants an item of the first page, and another every five seconds.
  void InvokeRandomUnlock();

  Handle<ShopManager> sm;
  /// The entrance on the menu, shown once the shop is set up. The made-over look has none.
  Handle<Object> shopButton;
  /// From CheckBuyables: whether anything can be bought.
  Callbacks<bool> onBuyablesChecked;

 protected:
  /// Seconds between the choice of pages and the set-up, in which the A/B switches are set.
  static constexpr float kSetUpDelay = 0.5f;

  /// Of all pages, in order.
  std::vector<ShopItemPtr> Items() const;
  /// Applies the remote price table, if there is one, by position.
  void SetNewPrices();
  void MakePageViews();
  /// Puts the selection on the player as soon as there is one, replacing an earlier request.
  void RequestEquip();

  /// Clones, made at each start.
  std::vector<PageScriptableObject> myPages;

 private:
  Routine SetPlayerWeaponCoroutine();

  TaskHandle _SetPlayerWeaponCoroutineInstance;
};

}  // namespace dorvent::shop
