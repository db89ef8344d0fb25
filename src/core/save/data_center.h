#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/managers/singleton_mb.h"
#include "core/save/save_list.h"
#include "platform/preferences.h"

namespace dorvent::core {

/// Restores the save list when it is created, so it must be the first component of the game scene.
/// It saves on `Events().OnTriggerSave`, on pause and quit, and whenever coins were earned or
/// spent.
class DataCenter final : public SingletonMB<DataCenter> {
 public:
  static constexpr std::string_view kDocumentKey = "JsonData";
  /// 1 once the first run has reset the list. A document that loads is loaded whatever it holds.
  static constexpr std::string_view kFirstRunDoneKey = "FRESHBUILD";

  explicit DataCenter(SaveList list = GameSaveList());

  /// Why a store's preferences hold no save that could be loaded, if they do not. For the
  /// preferences' check: it runs on their writing thread, and logs nothing.
  static std::optional<std::string> WhyStoreCannotBeLoaded(const platform::PreferenceMap& values);
  /// Why the text is not a document with entries to load, if it is not.
  static std::optional<std::string> WhyDocumentCannotBeLoaded(std::string_view text);

  /// The text that a save of this list would store.
  static std::string BuildDocument(const SaveList& list);

  void SaveUsingSaveDataHolder();
  /// Entries are found by name where their positions disagree with the list's. What cannot be
  /// placed or read is logged and keeps its present value; see KeepDamagedSave.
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
