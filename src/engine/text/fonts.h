#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

namespace dorvent::engine {

class FontFace;

/// A glyph of a shaped paragraph. Lengths are in ems.
struct ShapedGlyph {
  GlyphId id;
  int character = 0;  ///< The first code point that it stands for.
  float advance = 0;
  Vec2 offset;
};

/// The game's typeface and those that stand in for the characters it lacks. Each is opened when it
/// is first needed.
class Fonts final {
 public:
  Fonts();
  ~Fonts();

  /// Whether every character of this UTF-8 text has a glyph.
  bool CanShow(std::string_view text);

  /// Picks a font for each character, and applies kerning and ligatures.
  std::vector<ShapedGlyph> Shape(std::u32string_view text);

  FontFace& Face(int font);

 private:
  static constexpr int kCount = 5;

  int ChooseFont(std::u32string_view text, std::size_t at, int previous);

  std::array<std::unique_ptr<FontFace>, kCount> faces_;
};

}  // namespace dorvent::engine
