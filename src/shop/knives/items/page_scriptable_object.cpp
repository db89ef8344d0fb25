/*
 * Gives pages items of their own and links those items to the page's shared assets.
 */
#include "shop/knives/items/page_scriptable_object.h"

#include "core/values/value_asset.h"

namespace dorvent::shop {

PageScriptableObject PageScriptableObject::Clone() const {
  PageScriptableObject clone = *this;
  // The struct copy above shares its items with the original, so each pointer is swapped for a
  // copy; the asset pointers stay shared.
  for (ShopItemPtr& item : clone.myItems) {
    item = std::make_shared<ShopItem>(*item);
  }
  return clone;
}

void PageScriptableObject::SetupItems() const {
  mySelectedItem->MyValueChanged.Clear();
  for (const ShopItemPtr& item : myItems) {
    item->SetMeUp(*mySelectedItem, *S_OnItemUnlocked, *S_OnItemSelected, thisPageUnlockType,
                  *MySelectedItem);
  }
}

std::vector<PageScriptableObject*> PageSetupModel::GetPages() const {
  if (!rewardKnives) return {basicKnives, progressionKnives};
  return {basicKnives, rewardKnives, progressionKnives};
}

}  // namespace dorvent::shop
