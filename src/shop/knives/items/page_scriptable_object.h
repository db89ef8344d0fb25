#pragma once

#include "shop/knives/items/shop_item.h"

namespace dorvent::shop {

/// One page of a shop: its items, and the assets through which they report.
struct PageScriptableObject {
  /// With items of its own, so that numbering and unlocking them leaves this page as it is.
  PageScriptableObject Clone() const;
  /// Links the items to this page's assets. Drops every subscriber of `mySelectedItem`.
  void SetupItems() const;
  Products products() const { return {myItems.begin(), myItems.end()}; }

  std::string pageName;  ///< The key of its tab's text.
  UnlockType thisPageUnlockType = UnlockType::CurrencyUnlock;
  std::vector<ShopItemPtr> myItems;
  core::IntValue* mySelectedItem = nullptr;
  ShopEvent* S_OnItemUnlocked = nullptr;
  ShopEvent* S_OnItemSelected = nullptr;
  SelectedShopItemBlade* MySelectedItem = nullptr;
  bool randomAssign = false;     ///< It offers the roulette.
  bool getExtraMoneyRW = false;  ///< It offers coins for a video. Only such a page shows prices.
};

/// The pages of one variant of the knife shop. They belong to the catalogue.
struct PageSetupModel {
  std::vector<PageScriptableObject*> GetPages() const;

  PageScriptableObject* basicKnives = nullptr;
  PageScriptableObject* rewardKnives = nullptr;  ///< May be null.
  PageScriptableObject* progressionKnives = nullptr;
};

}  // namespace dorvent::shop
