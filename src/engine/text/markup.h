#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace dorvent::engine {

/// A stretch of text between tags.
struct TextSpan {
  std::string_view text;  ///< Part of the text that was parsed.
  std::optional<Color> color;
  bool struck = false;
};

/// Reads the tags that TextFormat::tags lists.
std::vector<TextSpan> ParseMarkup(std::string_view text);

}  // namespace dorvent::engine
