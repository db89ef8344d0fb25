/*
 * Keeps a feature's values in the shared preferences under keys of its own. Each access goes
 * through GetKey, directly or by way of the int and string accessors, on which the booleans and
 * the 64-bit numbers are built.
 */
#include "core/save/abstract_persistence_controller.h"

#include <charconv>

#include "engine/scene/device.h"
#include "platform/log.h"

namespace dorvent::core {

void AbstractPersistenceController::Save() const {
  Prefs().Save();
}

std::string AbstractPersistenceController::GetKey(std::string_view key) const {
  // The prefix "Shop" and the key "Count" give "Ostrel_Shop_Count". Changing a prefix leaves the
  // values stored under the old one out of reach, and two stores with the same prefix share their
  // keys.
  return fmt::format("Ostrel_{}_{}", KeyPrefix(), key);
}

bool AbstractPersistenceController::HasKey(std::string_view key) const {
  return Prefs().HasKey(GetKey(key));
}

void AbstractPersistenceController::DeleteKey(std::string_view key) {
  Prefs().DeleteKey(GetKey(key));
}

bool AbstractPersistenceController::GetBool(std::string_view key, bool defaultValue) const {
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void AbstractPersistenceController::SetBool(std::string_view key, bool value) {
  SetInt(key, value ? 1 : 0);
}

int AbstractPersistenceController::GetInt(std::string_view key, int defaultValue) const {
  return Prefs().GetInt(GetKey(key), defaultValue);
}

void AbstractPersistenceController::SetInt(std::string_view key, int value) {
  Prefs().SetInt(GetKey(key), value);
}

std::string AbstractPersistenceController::GetString(std::string_view key,
                                                     std::string_view defaultValue) const {
  return Prefs().GetString(GetKey(key), defaultValue);
}

void AbstractPersistenceController::SetString(std::string_view key, std::string_view value) {
  Prefs().SetString(GetKey(key), value);
}

std::int64_t AbstractPersistenceController::GetLong(std::string_view key,
                                                    std::int64_t defaultValue) const {
  // The default takes the same path as text, so a key that is absent parses cleanly and logs
  // nothing.
  const std::string text = GetString(key, std::to_string(defaultValue));
  const char* const end = text.data() + text.size();
  std::int64_t value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Both tests are needed: "12x" yields 12 without an error but stops before the end, while empty
  // text or a number too large reports an error.
  if (error == std::errc() && stop == end) return value;
  LogWarning("The preference \"{}\" is not a whole number: \"{}\"", GetKey(key), text);
  return defaultValue;
}

void AbstractPersistenceController::SetLong(std::string_view key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

}  // namespace dorvent::core
