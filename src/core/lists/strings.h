#pragma once

#include <string>
#include <string_view>

namespace dorvent::core {

inline namespace Strings {

/// The whole text if the character is not in it.
inline std::string SubstringAfterLastIndexOf(std::string_view text, char character) {
  const std::size_t last = text.rfind(character);
  return std::string(last == std::string_view::npos ? text : text.substr(last + 1));
}

}  // namespace Strings

}  // namespace dorvent::core
