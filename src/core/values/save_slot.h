#pragma once

#include <optional>
#include <string>

#include "core/values/save_data_holder.h"

namespace dorvent::core {

/// Holds a place on the save list for a store whose class lives in a higher layer. Until the store
/// is bound, the slot carries the saved text from load to save untouched.
///
///     UnlockedItemsScriptableObject::UnlockedItemsScriptableObject() {
///       Values().unlockedItems.Bind(*this);
///     }
class SaveSlot final : public ISaveDataHolderJson {
 public:
  /// `emptyJson` is what a new player's store saves.
  SaveSlot(std::string name, std::string emptyJson);
  SaveSlot(const SaveSlot&) = delete;
  SaveSlot& operator=(const SaveSlot&) = delete;

  /// Hands the store whatever has been loaded so far. It must last the run, as a Shared one does.
  void Bind(ISaveDataHolderJson& store);

  const std::string& name() const { return name_; }

  SaveDataHolder GetMyData() const override;
  void SetMyData(const SaveDataHolder& loadedData) override;
  void ResetMyData() override;

 private:
  std::string name_;
  std::string emptyJson_;
  std::optional<std::string> loadedJson_;
  ISaveDataHolderJson* store_ = nullptr;
};

}  // namespace dorvent::core
