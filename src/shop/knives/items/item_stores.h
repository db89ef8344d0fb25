#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/values/save_data_holder.h"

namespace dorvent::core {
class SaveSlot;
}

namespace dorvent::shop {

class IProduct;

/// What the numbers of a stored list stand for.
enum class StoredIds {
  /// IDs of parts, as `[103,203]`.
  Parts,
  /// Authored IDs of knives, as `{"knives":[0,23]}`. Older saves held `[0,18]`: positions in the
  /// shop that wrote them, which ShopData turns into IDs.
  Knives,
};

/// A saved list of item IDs. It only grows: loading merges, and only a reset empties it. It must
/// last the run.
class ItemIdStore : public core::ISaveDataHolderJson {
 public:
  ItemIdStore(const ItemIdStore&) = delete;
  ItemIdStore& operator=(const ItemIdStore&) = delete;

  bool Holds(int id) const;
  /// Whether the last list loaded was an older save's list of positions.
  bool HoldsPositions() const { return holdsPositions_; }
  /// Turns the positions of an older save into IDs; null where a position cannot be placed. From
  /// then on the list is stored by ID. Returns HoldsPositions() as it was.
  bool PlacePositions(const std::function<std::optional<int>(int position)>& idAt);

  core::SaveDataHolder GetMyData() const override;
  void SetMyData(const core::SaveDataHolder& loadedData) override;
  void ResetMyData() override;

 protected:
  ItemIdStore(std::string name, StoredIds kind) : name_(std::move(name)), kind_(kind) {}

  const std::vector<int>& ids() const { return ids_; }
  void Add(int id);

 private:
  std::string name_;
  StoredIds kind_;
  std::vector<int> ids_;
  /// Those of an older save, until they are placed.
  std::vector<int> positions_;
  bool holdsPositions_ = false;
};

class UnlockedItemsScriptableObject final : public ItemIdStore {
 public:
  UnlockedItemsScriptableObject(core::SaveSlot& slot, StoredIds kind);

  const std::vector<int>& UnlockedItems() const { return ids(); }
  void AddToUnlcked(const IProduct& item);
};

/// Always of knives.
class GoldItemsScriptableObject final : public ItemIdStore {
 public:
  explicit GoldItemsScriptableObject(core::SaveSlot& slot);

  const std::vector<int>& GoldItems() const { return ids(); }
  void AddToGoldItems(const IProduct& item);
};

}  // namespace dorvent::shop
