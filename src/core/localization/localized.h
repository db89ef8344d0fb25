#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "engine/ui/words.h"

namespace dorvent::core {

/// Localized, for arguments that are words already.
ui::Words LocalizedWith(std::string_view key, std::vector<ui::Words> arguments);

/// The text of a key in the player's language, for a label, with {0}, {1}... replaced by the
/// arguments: numbers, strings or other localised texts. English while no LocalizationManager
/// exists. Write the key as a literal where you can: a test checks that those are all defined.
template <class... Args>
ui::Words Localized(std::string_view key, const Args&... arguments) {
  [[maybe_unused]] const auto toWords = []<class T>(const T& argument) -> ui::Words {
    if constexpr (std::is_arithmetic_v<T>) {
      return fmt::format("{}", argument);
    } else {
      return argument;
    }
  };
  return LocalizedWith(key, {toWords(arguments)...});
}

/// The same as a plain string, in the language of this moment.
template <class... Args>
std::string LocalizedString(std::string_view key, const Args&... arguments) {
  return Localized(key, arguments...).text();
}

}  // namespace dorvent::core

namespace dorvent {
using core::Localized;
using core::LocalizedString;
}  // namespace dorvent
