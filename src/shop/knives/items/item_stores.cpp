/*
 * Keeps lists of item IDs for the save without duplicates, and reads both the present format and
 * older saves of knife positions. Loading sorts a stored list into IDs or positions, and
 * PlacePositions() later turns the positions into IDs through the lookup it is given. The two
 * stores at the end bind themselves to a save slot.
 */
#include "shop/knives/items/item_stores.h"

#include <algorithm>

#include "core/values/save_slot.h"
#include "engine/data/json.h"
#include "platform/log.h"
#include "shop/knives/items/product.h"

namespace dorvent::shop {
namespace {

constexpr char kKnivesKey[] = "knives";

void AddOnce(std::vector<int>& list, int id) {
  if (std::ranges::find(list, id) == list.end()) list.push_back(id);
}

Json ListOf(const std::vector<int>& ids) {
  return Json::Array({ids.begin(), ids.end()});
}

}  // namespace

bool ItemIdStore::Holds(int id) const {
  return std::ranges::find(ids_, id) != ids_.end();
}

bool ItemIdStore::PlacePositions(const std::function<std::optional<int>(int position)>& idAt) {
  for (const int position : positions_) {
    // A position that the lookup cannot place is logged and dropped. The others go through Add(),
    // so an ID that is already held stays single.
    if (const std::optional<int> id = idAt(position)) {
      Add(*id);
    } else {
      LogWarning("{}: no knife is at position {} of an older save; it is left out", name_,
                 position);
    }
  }
  positions_.clear();
  return std::exchange(holdsPositions_, false);
}

core::SaveDataHolder ItemIdStore::GetMyData() const {
  if (kind_ == StoredIds::Parts) return {name_, ListOf(ids_).Dump()};
  // Unplaced, an older save is kept as it was, with the selection that goes with it.
  if (holdsPositions_) return {name_, ListOf(positions_).Dump()};
  return {name_, Json::Object({{kKnivesKey, ListOf(ids_)}}).Dump()};
}

void ItemIdStore::SetMyData(const core::SaveDataHolder& loadedData) {
  const Json stored = Json::Parse(loadedData.jsondata, name_);
  // For knives the shape tells the formats apart: an object holds IDs, a plain list positions. IDs
  // are merged, so [0,5] and a loaded [0,23] give [0,5,23].
  if (kind_ == StoredIds::Knives && stored.IsObject()) {
    for (const int id : stored[kKnivesKey].AsList<int>()) {
      Add(id);
    }
    holdsPositions_ = false;
    return;
  }
  const auto list = stored.AsList<int>();
  if (kind_ == StoredIds::Parts) {
    for (const int id : list) {
      Add(id);
    }
    return;
  }
  for (const int position : list) {
    AddOnce(positions_, position);
  }
  holdsPositions_ = true;
}

void ItemIdStore::ResetMyData() {
  ids_.clear();
  positions_.clear();
  holdsPositions_ = false;
}

void ItemIdStore::Add(int id) {
  AddOnce(ids_, id);
}

UnlockedItemsScriptableObject::UnlockedItemsScriptableObject(core::SaveSlot& slot, StoredIds kind)
    : ItemIdStore("UnlockedItems", kind) {
  // Done in the body, when the base already has its name and kind.
  slot.Bind(*this);
}

void UnlockedItemsScriptableObject::AddToUnlcked(const IProduct& item) {
  Add(item.item_ID());
}

GoldItemsScriptableObject::GoldItemsScriptableObject(core::SaveSlot& slot)
    : ItemIdStore("GoldItems", StoredIds::Knives) {
  slot.Bind(*this);
}

void GoldItemsScriptableObject::AddToGoldItems(const IProduct& item) {
  Add(item.item_ID());
}

}  // namespace dorvent::shop
