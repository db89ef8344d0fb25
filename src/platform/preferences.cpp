/*
 * Answers reads from a map in memory and notes what changes in a second map, which a commit hands
 * to the writer as one batch. Without a folder there is no writer, and a commit just drops the
 * batch. A flush commits first, then waits for the writer and logs what went wrong.
 */
#include "platform/preferences.h"

#include <utility>

#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/preference_writer.h"

namespace dorvent::platform {

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& folder, PreferenceCheck check) {
  auto store = std::make_unique<PreferenceStore>(folder, std::move(check));
  values_ = store->values();
  writer_ = std::make_unique<PreferenceWriter>(std::move(store));
  writer_->LogProblems();
}

Preferences::~Preferences() {
  Flush();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return nullptr;
  const T* value = std::get_if<T>(&found->second);
  // The set takes a key only once, so a value that is read in every frame warns a single time.
  if (!value && mistypedKeys_.emplace(key).second) {
    LogWarning("The preference \"{}\" is of the wrong type, and is ignored", key);
  }
  return value;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Preference value) {
  const auto found = values_.find(key);
  // Setting an equal value leaves nothing pending, and so causes no transaction.
  if (found != values_.end() && found->second == value) return;
  changes_[std::string(key)] = value;
  values_[std::string(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Noted before the erase, and under the entry's own key: the argument may be a view of that key,
  // as it is from DeleteAll, and dangles afterwards.
  changes_[found->first] = std::nullopt;
  values_.erase(found);
}

void Preferences::DeleteAll() {
  while (!values_.empty()) {
    DeleteKey(values_.begin()->first);
  }
}

void Preferences::Commit() {
  // Emptied even without a writer, or the changes would pile up for the whole run.
  PreferenceChanges changes = std::exchange(changes_, {});
  const bool secure = std::exchange(saveRequested_, false);
  if (!writer_) return;
  // A requested save goes out even if nothing has changed.
  if (secure || !changes.empty()) writer_->Submit(std::move(changes), secure);
  writer_->LogProblems();
}

void Preferences::Flush() {
  saveRequested_ = false;  // The writer is about to do all that, and more.
  Commit();
  if (!writer_) return;
  writer_->Flush();
  writer_->LogProblems();
}

}  // namespace dorvent::platform
