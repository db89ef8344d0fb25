/*
 * Carries out the granting, buying and selecting of an item. SetMeUp must come first, since Unlock
 * and Buy use its pointers unchecked. Both write the flag and the selected ID before raising
 * events, so listeners already see the new state.
 */
#include "shop/knives/items/shop_item.h"

#include "core/coins/wallet.h"
#include "core/config/remote_configuration.h"
#include "core/values/value_asset.h"
#include "shop/knives/items/shop_event.h"

namespace dorvent::shop {

void ShopItem::SetMeUp(core::IntValue& selected, ShopEvent& onUnlocked, ShopEvent& onSelected,
                       UnlockType type, SelectedShopItemBlade& mySelected) {
  selectedItem = &selected;
  S_OnItemUnlocked = &onUnlocked;
  S_OnItemSelected = &onSelected;
  unlockType = type;
  mySelectedItem = &mySelected;
}

// Raises one event: "selected" for an item already owned, "unlocked" for a new one.
void ShopItem::Unlock() {
  const bool wasOwned = std::exchange(unlocked, true);
  selectedItem->SetMyValue(ID);
  (wasOwned ? S_OnItemSelected : S_OnItemUnlocked)->RaiseShopItem(*this);
  mySelectedItem->SetMySelectedShopItem(shared_from_this());
  OnClickedAction.Invoke();
}

void ShopItem::Buy() {
  // Ownership is tested first, so selecting an owned item costs nothing.
  if (!unlocked && !Coins().TrySpend(Price)) return;
  const bool wasOwned = std::exchange(unlocked, true);
  selectedItem->SetMyValue(ID);
  // Unlike Unlock, a first purchase raises both events, "unlocked" before "selected".
  if (!wasOwned) S_OnItemUnlocked->RaiseShopItem(*this);
  S_OnItemSelected->RaiseShopItem(*this);
  mySelectedItem->SetMySelectedShopItem(shared_from_this());
}

bool ShopItem::ShowsGold() const {
  return isGold && Remote().GoldSkinConfig.enabled;
}

void SelectedShopItemBlade::SetMySelectedShopItem(ShopItemPtr item) {
  // Stored before the callbacks run, so they can also read it back from the holder.
  selected = std::move(item);
  OnMyShopItemChanged.Invoke(selected);
}

}  // namespace dorvent::shop
