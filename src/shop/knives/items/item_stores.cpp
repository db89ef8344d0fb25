#include "shop/knives/items/item_stores.h"

#include <algorithm>

#include "core/values/save_slot.h"
#include "engine/data/json.h"
#include "shop/knives/items/product.h"

namespace dorvent::shop {

bool ItemIdStore::Holds(int id) const {
  return std::ranges::find(ids_, id) != ids_.end();
}

core::SaveDataHolder ItemIdStore::GetMyData() const {
  return {name_, Json::Array({ids_.begin(), ids_.end()}).Dump()};
}

void ItemIdStore::SetMyData(const core::SaveDataHolder& loadedData) {
  for (int id : Json::Parse(loadedData.jsondata, name_).AsList<int>()) {
    Add(id);
  }
}

void ItemIdStore::Add(int id) {
  if (!Holds(id)) ids_.push_back(id);
}

UnlockedItemsScriptableObject::UnlockedItemsScriptableObject(core::SaveSlot& slot)
    : ItemIdStore("UnlockedItems") {
  slot.Bind(*this);
}

void UnlockedItemsScriptableObject::AddToUnlcked(const IProduct& item) {
  Add(item.item_ID());
}

GoldItemsScriptableObject::GoldItemsScriptableObject(core::SaveSlot& slot)
    : ItemIdStore("GoldItems") {
  slot.Bind(*this);
}

void GoldItemsScriptableObject::AddToGoldItems(const IProduct& item) {
  Add(item.item_ID());
}

}  // namespace dorvent::shop
