/*
 * Copies unreadable save text to the first preference key that is free or already holds the same
 * text.
 */
#include "core/save/damaged_save.h"

#include <string>

#include "engine/scene/device.h"
#include "platform/log.h"

namespace dorvent::core {

void KeepDamagedSave(std::string_view text, std::string_view problem) {
  constexpr std::string_view kFirstKey = "JsonData_Damaged";
  std::string key(kFirstKey);
  // Equal text ends the search, so meeting one damaged save repeatedly uses one key.
  for (int copy = 2; Prefs().HasKey(key) && Prefs().GetString(key) != text; ++copy) {
    key = fmt::format("{}_{}", kFirstKey, copy);
  }
  Prefs().SetString(key, text);
  LogWarning("The save is damaged ({}). Its text is kept under \"{}\"", problem, key);
}

}  // namespace dorvent::core
