#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace dorvent::platform {

class PreferenceWriter;

using Preference = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, Preference, std::less<>>;
/// No value stands for a deleted key.
using PreferenceChanges = std::map<std::string, std::optional<Preference>, std::less<>>;
/// Why the game could not load from these values, if it could not. SQLite may read a store that
/// holds nothing usable, and a store that it reads is no better than its last good copy.
using PreferenceCheck = std::function<std::optional<std::string>(const PreferenceMap&)>;

/// Typed values that outlive the run. Reads and writes touch memory only; what a frame changed
/// reaches the disk as one transaction. A disk that fails is logged, and play goes on.
class Preferences final {
 public:
  /// Kept in memory only.
  Preferences();
  /// Kept in that folder, which nobody else may be using (see DataFolder). A store that fails the
  /// check gives way to a last good copy that passes it, and never replaces such a copy.
  explicit Preferences(const std::filesystem::path& folder, PreferenceCheck check = {});
  /// Flushes.
  ~Preferences();

  /// A value of another type reads as the fallback, and is logged once.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }
  const PreferenceMap& all() const { return values_; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Set(std::string_view key, Preference value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Marks this frame as one worth keeping: its transaction also renews the last good copy and is
  /// made proof against a power cut. Costs the frame nothing.
  void Save() { saveRequested_ = true; }

  /// For the frame loop: hands the changes so far to the writing thread as one transaction.
  void Commit();
  /// For pause and quit: saves, commits and waits for the disk.
  void Flush();

 private:
  template <class T>
  const T* Find(std::string_view key) const;

  PreferenceMap values_;
  PreferenceChanges changes_;
  mutable std::set<std::string> mistypedKeys_;
  bool saveRequested_ = false;
  std::unique_ptr<PreferenceWriter> writer_;
};

}  // namespace dorvent::platform
