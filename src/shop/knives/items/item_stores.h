#pragma once

#include <string>
#include <vector>

#include "core/values/save_data_holder.h"

namespace dorvent::core {
class SaveSlot;
}

namespace dorvent::shop {

class IProduct;

/// A saved list of item IDs. It only grows: loading merges, and only a reset empties it. It must
/// last the run.
class ItemIdStore : public core::ISaveDataHolderJson {
 public:
  ItemIdStore(const ItemIdStore&) = delete;
  ItemIdStore& operator=(const ItemIdStore&) = delete;

  bool Holds(int id) const;

  core::SaveDataHolder GetMyData() const override;
  void SetMyData(const core::SaveDataHolder& loadedData) override;
  void ResetMyData() override { ids_.clear(); }

 protected:
  explicit ItemIdStore(std::string name) : name_(std::move(name)) {}

  const std::vector<int>& ids() const { return ids_; }
  void Add(int id);

 private:
  std::string name_;
  std::vector<int> ids_;
};

class UnlockedItemsScriptableObject final : public ItemIdStore {
 public:
  explicit UnlockedItemsScriptableObject(core::SaveSlot& slot);

  const std::vector<int>& UnlockedItems() const { return ids(); }
  void AddToUnlcked(const IProduct& item);
};

class GoldItemsScriptableObject final : public ItemIdStore {
 public:
  explicit GoldItemsScriptableObject(core::SaveSlot& slot);

  const std::vector<int>& GoldItems() const { return ids(); }
  void AddToGoldItems(const IProduct& item);
};

}  // namespace dorvent::shop
