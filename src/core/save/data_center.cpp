#include "core/save/data_center.h"

#include <algorithm>
#include <utility>

#include "core/coins/wallet.h"
#include "core/events/game_events.h"
#include "core/save/damaged_save.h"
#include "engine/data/json.h"
#include "engine/scene/device.h"

namespace dorvent::core {
namespace {

constexpr std::string_view kEntriesKey = "saveDataHolders";

/// Fills the list from the document's entries, and returns the first problem if there was any.
std::optional<std::string> Restore(const SaveList& list, const std::vector<Json>& entries) {
  // Names are only compared while the list has the length that was saved.
  const bool compareNames = entries.size() == list.size();
  std::optional<std::string> problem;
  for (std::size_t i = 0; i < std::min(list.size(), entries.size()); ++i) {
    try {
      const SaveDataHolder entry{entries[i]["name"].As<std::string>(),
                                 entries[i]["jsondata"].As<std::string>()};
      if (!compareNames || entry.name == list[i]->GetMyData().name) list[i]->SetMyData(entry);
    } catch (const DataError& error) {
      if (!problem) problem = error.what();
    }
  }
  return problem;
}

}  // namespace

DataCenter::DataCenter(SaveList list) : dataContainers(std::move(list)) {}

std::string DataCenter::BuildDocument(const SaveList& list) {
  Json entries = Json::Array();
  for (const ISaveDataHolderJson* container : list) {
    const SaveDataHolder entry = container->GetMyData();
    entries.Append(Json::Object({{"name", entry.name}, {"jsondata", entry.jsondata}}));
  }
  return Json::Object().Set(kEntriesKey, std::move(entries)).Dump();
}

void DataCenter::SaveUsingSaveDataHolder() {
  Prefs().SetString(kDocumentKey, BuildDocument(dataContainers));
  savedCoins_ = Coins().total();
}

void DataCenter::LoadUsingSaveDataHolder() {
  const std::string text = Prefs().GetString(kDocumentKey);
  if (text.empty()) {
    SaveUsingSaveDataHolder();
    return;
  }
  std::optional<std::string> problem;
  try {
    const Json document = Json::Parse(text, kDocumentKey);
    problem = Restore(dataContainers, document[kEntriesKey].items());
  } catch (const DataError& error) {
    problem = error.what();
  }
  if (problem) KeepDamagedSave(text, *problem);
  savedCoins_ = Coins().total();
}

void DataCenter::ResetData() {
  for (ISaveDataHolderJson* container : dataContainers) {
    container->ResetMyData();
  }
  SaveUsingSaveDataHolder();
}

void DataCenter::OnCreate() {
  if (Prefs().GetInt(kFirstRunDoneKey) != 0) {
    LoadUsingSaveDataHolder();
  } else {
    const std::string earlier = Prefs().GetString(kDocumentKey);
    if (!earlier.empty()) KeepDamagedSave(earlier, "it is marked as a first run's");
    ResetData();
    Prefs().SetInt(kFirstRunDoneKey, 1);
  }
  Events().OnTriggerSave.OnRaiseEmpty.Add(this, &DataCenter::SaveUsingSaveDataHolder);
}

void DataCenter::OnDisable() {
  Coins().Settle();
  SaveIfCoinsChanged();
}

void DataCenter::OnPause(bool paused) {
  if (paused) SettleAndRequestSave();
}

void DataCenter::SaveIfCoinsChanged() {
  if (Coins().total() != savedCoins_) SaveUsingSaveDataHolder();
}

void DataCenter::SettleAndRequestSave() {
  Coins().Settle();
  Events().OnTriggerSave.RaiseEmpty();
}

}  // namespace dorvent::core
