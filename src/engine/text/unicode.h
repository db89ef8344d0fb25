#pragma once

#include <string>
#include <string_view>

#include "engine/namespace.h"

namespace dorvent::engine {

/// Each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// A mark, joiner or modifier, which belongs to the character before it.
bool ExtendsPrevious(char32_t character);
/// A control, joiner or selector, which needs no glyph of its own.
bool IsInvisible(char32_t character);
/// A space at which a line may end.
bool IsBreakingSpace(char32_t character);
/// Whether a line may end between two characters: after a space or hyphen, or within Japanese and
/// Chinese unless that would part a word from its punctuation.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace dorvent::engine
