/*
 * Keeps a store's saved text until Bind supplies the store, then forwards loading, saving and
 * resetting to it. Loading may thus come before or after Bind.
 */
#include "core/values/save_slot.h"

#include <utility>

#include "core/save/damaged_save.h"
#include "engine/data/json.h"

namespace dorvent::core {

SaveSlot::SaveSlot(std::string name, std::string emptyJson)
    : name_(std::move(name)), emptyJson_(std::move(emptyJson)) {}

void SaveSlot::Bind(ISaveDataHolderJson& store) {
  store_ = &store;
  const auto loaded = std::exchange(loadedJson_, std::nullopt);
  if (!loaded) return;
  try {
    store.SetMyData({name_, *loaded});
  } catch (const DataError& error) {
    // A store that throws has changed nothing, so it stays bound with the state it had, and the
    // rejected text goes to KeepDamagedSave.
    KeepDamagedSave(*loaded, error.what());
  }
}

SaveDataHolder SaveSlot::GetMyData() const {
  return store_ ? store_->GetMyData() : SaveDataHolder{name_, loadedJson_.value_or(emptyJson_)};
}

void SaveSlot::SetMyData(const SaveDataHolder& loadedData) {
  if (store_) {
    store_->SetMyData(loadedData);
  } else {
    loadedJson_ = loadedData.jsondata;
  }
}

void SaveSlot::ResetMyData() {
  loadedJson_.reset();
  if (store_) store_->ResetMyData();
}

}  // namespace dorvent::core
