/*
 * Saves a list of holders as one JSON document in the preferences, and restores them from it.
 * OnCreate chooses between loading and a reset, then sets the first-run flag and subscribes to
 * save requests. Loading pairs entries with holders by name, lets each holder read its own, and
 * puts the whole text aside if something did not fit. The coin total is noted at each save and
 * load, so that OnDisable can tell whether another save is due.
 */
#include "core/save/data_center.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/coins/wallet.h"
#include "core/events/game_events.h"
#include "core/save/damaged_save.h"
#include "engine/data/json.h"
#include "engine/scene/device.h"
#include "platform/log.h"

namespace dorvent::core {
namespace {

// Part of the stored format: with another name here, existing saves would no longer load.
constexpr std::string_view kEntriesKey = "saveDataHolders";

/// The document's entries. Throws DataError if there are none to load.
const std::vector<Json>& EntriesOf(const Json& document) {
  const std::vector<Json>& entries = document[kEntriesKey].items();
  // Without this, an empty list would pass as a sound save that restores nothing.
  if (entries.empty()) document[kEntriesKey].Fail("holds no entries");
  return entries;
}

/// `"Name"`, or `the second "Name"` for a name that the list holds more than once.
std::string Describe(const SaveList& list, std::size_t index) {
  static constexpr std::string_view kOrdinals[] = {"first", "second", "third", "fourth"};
  const std::string name = list[index]->GetMyData().name;
  std::size_t before = 0;
  std::size_t total = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i]->GetMyData().name != name) continue;
    ++total;
    if (i < index) ++before;
  }
  // For the names A, B, A and index 2, one A comes before and there are two in all, which gives
  // the second "A".
  if (total == 1) return fmt::format("\"{}\"", name);
  const std::string ordinal = before < std::size(kOrdinals) ? std::string(kOrdinals[before])
                                                            : fmt::format("{}th", before + 1);
  return fmt::format("the {} \"{}\"", ordinal, name);
}

/// For each entry of the list, the index of the document's entry that it loads from, if any.
/// Entries are matched by name and in order, so that one that is missing, added or renamed shifts
/// nothing, and two of the same name keep their order. What is left is matched by name where
/// that is unambiguous, as when two entries have swapped places.
std::vector<std::optional<std::size_t>> Place(
    const std::vector<std::string>& wanted, const std::vector<std::optional<std::string>>& found) {
  const std::size_t rows = wanted.size();
  const std::size_t columns = found.size();
  // common[i][j]: how many of wanted[i...] and found[j...] can be matched in order.
  std::vector<std::vector<int>> common(rows + 1, std::vector<int>(columns + 1, 0));
  // Filled from the ends back, since each cell needs the ones after it. The extra row and column
  // of zeros stand for a list that has run out. An unreadable entry has no name, and an empty
  // optional equals no string.
  for (std::size_t i = rows; i-- > 0;) {
    for (std::size_t j = columns; j-- > 0;) {
      common[i][j] = found[j] == wanted[i] ? common[i + 1][j + 1] + 1
                                           : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  std::vector<std::optional<std::size_t>> placed(rows);
  std::vector<bool> taken(columns, false);
  // Walks the table from the front along a longest match. With A, B, C wanted and A, C found, A
  // takes entry 0, B is skipped because C can still be matched without it, and C takes entry 1.
  for (std::size_t i = 0, j = 0; i < rows && j < columns;) {
    if (found[j] == wanted[i] && common[i][j] == common[i + 1][j + 1] + 1) {
      placed[i] = j;
      taken[j] = true;
      ++i;
      ++j;
    } else if (common[i + 1][j] >= common[i][j + 1]) {
      ++i;
    } else {
      ++j;
    }
  }
  // Second pass, for what the order left over. With A, B wanted and B, A found, the walk places
  // only B; here A gets the one free entry of its name.
  for (std::size_t i = 0; i < rows; ++i) {
    if (placed[i]) continue;
    std::vector<std::size_t> candidates;
    for (std::size_t j = 0; j < columns; ++j) {
      if (!taken[j] && found[j] == wanted[i]) candidates.push_back(j);
    }
    const auto rivals = std::count_if(wanted.begin(), wanted.end(), [&](const std::string& name) {
      // The name is taken by reference, so its address gives its index in the list.
      return name == wanted[i] && !placed[&name - wanted.data()];
    });
    // With two candidates or two claimants the choice would be a guess, so the entry stays
    // unplaced.
    if (candidates.size() != 1 || rivals != 1) continue;
    placed[i] = candidates.front();
    taken[candidates.front()] = true;
  }
  return placed;
}

/// Fills the list from the document's entries, logs each that cannot be placed or read, and
/// returns how many there were.
int Restore(const SaveList& list, const std::vector<Json>& entries) {
  int problems = 0;
  std::vector<std::optional<SaveDataHolder>> loaded;
  std::vector<std::optional<std::string>> found;
  for (std::size_t j = 0; j < entries.size(); ++j) {
    try {
      // Both texts are read before anything is added, so a failure leaves no half entry behind.
      // The handler then adds empty places, which keeps the indices of both lists equal to those
      // of the document.
      loaded.push_back(SaveDataHolder{entries[j]["name"].As<std::string>(),
                                      entries[j]["jsondata"].As<std::string>()});
      found.push_back(loaded.back()->name);
    } catch (const DataError& error) {
      LogWarning("The save's entry at {} of {} cannot be read ({}), and is left out", j + 1,
                 entries.size(), error.what());
      ++problems;
      loaded.emplace_back();
      found.emplace_back();
    }
  }
  std::vector<std::string> wanted;
  for (const ISaveDataHolderJson* container : list) {
    wanted.push_back(container->GetMyData().name);
  }

  const std::vector<std::optional<std::size_t>> placed = Place(wanted, found);
  std::vector<bool> used(entries.size(), false);
  std::size_t end = 0;  // Past the last entry of the list that the document holds.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!placed[i]) continue;
    // If only the first and third of five holders are placed, this ends at 3: the second is
    // reported as missing, the fourth and fifth are not.
    end = i + 1;
    // Marked before the holder reads it, so an entry that fails there is not reported again as
    // matching nothing.
    used[*placed[i]] = true;
    try {
      list[i]->SetMyData(*loaded[*placed[i]]);
    } catch (const DataError& error) {
      LogWarning("The save's {} cannot be read ({}), and keeps its present value",
                 Describe(list, i), error.what());
      ++problems;
    }
  }
  for (std::size_t j = 0; j < entries.size(); ++j) {
    // Entries without a name were already counted when they could not be read.
    if (used[j] || !found[j]) continue;
    const bool known = std::find(wanted.begin(), wanted.end(), *found[j]) != wanted.end();
    LogWarning("The save's entry \"{}\", at {} of {}, matches nothing {}, and is left out",
               *found[j], j + 1, entries.size(),
               known ? "that is left to load by that name" : "that the game saves");
    ++problems;
  }
  // An older document ends early, and that is not a problem.
  for (std::size_t i = 0; i < end; ++i) {
    if (placed[i]) continue;
    LogWarning("{} is missing from the save, and keeps its present value", Describe(list, i));
    ++problems;
  }
  return problems;
}

/// How a first-run flag that is not 1 reads.
std::string DescribeFlag() {
  const auto& all = Prefs().all();
  const auto found = all.find(DataCenter::kFirstRunDoneKey);
  if (found == all.end()) return "missing";
  return std::visit(
      [](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) return fmt::format("the text \"{}\"", value);
        if constexpr (std::is_same_v<T, float>) return fmt::format("the float {}", value);
        if constexpr (std::is_same_v<T, int>) return fmt::format("{}", value);
      },
      found->second);
}

}  // namespace

DataCenter::DataCenter(SaveList list) : dataContainers(std::move(list)) {}

std::optional<std::string> DataCenter::WhyStoreCannotBeLoaded(
    const platform::PreferenceMap& values) {
  const auto found = values.find(kDocumentKey);
  if (found == values.end()) return fmt::format("it holds no \"{}\"", kDocumentKey);
  const auto* text = std::get_if<std::string>(&found->second);
  if (!text) return fmt::format("its \"{}\" is not text", kDocumentKey);
  return WhyDocumentCannotBeLoaded(*text);
}

std::optional<std::string> DataCenter::WhyDocumentCannotBeLoaded(std::string_view text) {
  try {
    // Called only for what it throws. Single entries are not examined, so a document with some
    // unreadable ones still counts as loadable, and Restore deals with them.
    EntriesOf(Json::Parse(text, kDocumentKey));
    return std::nullopt;
  } catch (const DataError& error) {
    return error.what();
  }
}

std::string DataCenter::BuildDocument(const SaveList& list) {
  Json entries = Json::Array();
  // Entries follow the order of the list, by which holders of the same name are told apart on
  // loading.
  for (const ISaveDataHolderJson* container : list) {
    const SaveDataHolder entry = container->GetMyData();
    entries.Append(Json::Object({{"name", entry.name}, {"jsondata", entry.jsondata}}));
  }
  return Json::Object().Set(kEntriesKey, std::move(entries)).Dump();
}

void DataCenter::SaveUsingSaveDataHolder() {
  Prefs().SetString(kDocumentKey, BuildDocument(dataContainers));
  // Goes with the document just written; SaveIfCoinsChanged compares against it.
  savedCoins_ = Coins().total();
}

void DataCenter::LoadUsingSaveDataHolder() {
  const std::string text = Prefs().GetString(kDocumentKey);
  // Happens, for example, when the first-run flag is set but the document is gone: the holders'
  // present values become the save.
  if (text.empty()) {
    SaveUsingSaveDataHolder();
    return;
  }
  try {
    // EntriesOf returns a reference into the document, which therefore has to outlive the call to
    // Restore.
    const Json document = Json::Parse(text, kDocumentKey);
    if (const int problems = Restore(dataContainers, EntriesOf(document))) {
      // Whatever Restore left out would be lost with the next save, so the text is kept even if
      // most of it loaded.
      KeepDamagedSave(text, fmt::format("{} entries could not be placed or read", problems));
    }
  } catch (const DataError& error) {
    KeepDamagedSave(text, error.what());
  }
  savedCoins_ = Coins().total();
}

void DataCenter::ResetData() {
  for (ISaveDataHolderJson* container : dataContainers) {
    container->ResetMyData();
  }
  SaveUsingSaveDataHolder();
}

void DataCenter::OnCreate() {
  const std::string text = Prefs().GetString(kDocumentKey);
  const auto flag = Prefs().all().find(kFirstRunDoneKey);
  // The comparison covers the type as well as the value: a float 1 or the text "1" does not count
  // as set.
  const bool firstRunDone = flag != Prefs().all().end() && flag->second == platform::Preference(1);
  const bool loadable = !text.empty() && !WhyDocumentCannotBeLoaded(text);
  // A set flag leads to loading even if the text is damaged, and the load then keeps a copy.
  // Without the flag, a loadable document is still preferred to a reset.
  if (firstRunDone || loadable) {
    if (!firstRunDone) {
      LogWarning(
          "The first-run flag \"{}\" is {}, though a save is stored: the save is loaded, and the "
          "flag is written back",
          kFirstRunDoneKey, DescribeFlag());
    }
    LoadUsingSaveDataHolder();
  } else {
    // Has to come before ResetData, which writes over the document.
    if (!text.empty()) KeepDamagedSave(text, "it cannot be read, and it is a first run");
    ResetData();
  }
  Prefs().SetInt(kFirstRunDoneKey, 1);
  // Subscribed last, so a request raised during the load cannot store half-restored values.
  Events().OnTriggerSave.OnRaiseEmpty.Add(this, &DataCenter::SaveUsingSaveDataHolder);
}

void DataCenter::OnDisable() {
  // Settling comes first, so that the comparison sees the total it leaves.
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
  // Raised as an event instead of saving directly, so other listeners hear of it too; this object
  // saves through its own subscription.
  Events().OnTriggerSave.RaiseEmpty();
}

}  // namespace dorvent::core
