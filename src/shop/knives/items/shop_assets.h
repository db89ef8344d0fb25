#pragma once

#include "core/values/game_values.h"
#include "shop/knives/items/item_stores.h"
#include "shop/knives/items/shop_event.h"
#include "shop/knives/items/shop_item.h"

namespace dorvent::shop {

/// What the knife shop keeps for the whole run. Reached through Shared<ShopAssets>().
struct ShopAssets {
  /// Authored IDs. Knife 0 is everyone's, and is never listed.
  UnlockedItemsScriptableObject unlockedItems{Values().unlockedItems, StoredIds::Knives};
  GoldItemsScriptableObject goldItems{Values().goldItems};
  SelectedShopItemBlade selectedKnife;
  ShopEvent onItemUnlocked;
  ShopEvent onItemSelected;
};

}  // namespace dorvent::shop
