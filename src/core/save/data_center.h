#pragma once

#include <string>
#include <string_view>

#include "core/managers/singleton_mb.h"
#include "core/save/save_list.h"

namespace dorvent::core {

/// Restores the save list when it is created, so it must be the first component of the game scene.
/// It saves on `Events().OnTriggerSave`, on pause and quit, and whenever coins were earned or
/// spent.
class DataCenter final : public SingletonMB<DataCenter> {
 public:
  static constexpr std::string_view kDocumentKey = "JsonData";
  /// 0 or absent until the first run has reset the list.
  static constexpr std::string_view kFirstRunDoneKey = "FRESHBUILD";

  explicit DataCenter(SaveList list = GameSaveList());

  /// The text that a save of this list would store.
  static std::string BuildDocument(const SaveList& list);

  void SaveUsingSaveDataHolder();
  /// What cannot be read keeps its present value; see KeepDamagedSave.
  void LoadUsingSaveDataHolder();
  /// Makes the player a new one, and saves that.
  void ResetData();

 private:
  void OnCreate() override;
  void LateUpdate() override { SaveIfCoinsChanged(); }
  void OnDisable() override;
  void OnPause(bool paused) override;
  void OnQuit() override { SettleAndRequestSave(); }

  void SaveIfCoinsChanged();
  void SettleAndRequestSave();

  SaveList dataContainers;
  int savedCoins_ = 0;
};

}  // namespace dorvent::core
