#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/namespace.h"

namespace dorvent::core {

/// Base of a feature's own store of preferences, whose keys all carry the feature's prefix.
class AbstractPersistenceController {
 public:
  virtual ~AbstractPersistenceController() = default;

  /// Flushes the preferences, which the setters do not.
  void Save() const;

 protected:
  virtual std::string_view KeyPrefix() const = 0;

  /// "Ostrel_<prefix>_<key>".
  std::string GetKey(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

  /// Stored as 1 or 0. Any other number reads as false.
  bool GetBool(std::string_view key, bool defaultValue = false) const;
  void SetBool(std::string_view key, bool value);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetString(std::string_view key, std::string_view value);
  /// Stored as decimal text. Any other text is logged, and reads as the default.
  std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const;
  void SetLong(std::string_view key, std::int64_t value);
};

}  // namespace dorvent::core
