#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace dorvent::engine {

class Fonts;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text is set into its box. Lengths are in the caller's units, whatever those are.
struct TextFormat {
  float size = 48;  ///< The em. Capitals are about 0.73 of it, an emoji about 1.1.
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  /// Breaks lines at the box's width. "\n" always breaks.
  bool wrap = false;
  /// Lowers the size until the text fits the box without a word being split.
  bool shrinkToFit = true;
  float minSize = 0;        ///< Where shrinking stops.
  float lineHeight = 1.2f;  ///< In ems.
  /// Reads <color=#rrggbb>, <color=#rrggbbaa>, <color=red>, </color>, <s>, <s color=...> (struck
  /// in that colour) and </s>, and drops <b> and </b>, the type being heavy already. Anything else
  /// is shown as written.
  bool tags = true;

  bool operator==(const TextFormat&) const = default;
};

/// One shape of one font.
struct GlyphId {
  std::uint8_t font = 0;
  std::uint32_t index = 0;

  auto operator<=>(const GlyphId&) const = default;
};

struct PlacedGlyph {
  GlyphId id;
  Vec2 origin;                 ///< On the baseline.
  std::optional<Color> color;  ///< From a tag.
  int character = 0;           ///< Which code point of the text without its tags it starts at.
  char32_t codePoint = 0;      ///< That code point.
};

/// A strike-through.
struct TextRule {
  Vec2 from;
  float length = 0;
  std::optional<Color> color;
};

/// Positions have +Y up and their origin at the bottom left corner of the box.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  ///< In reading order, without the spaces.
  std::vector<TextRule> rules;
  float size = 0;  ///< The em after shrinking.
  int lineCount = 0;
  Vec2 min;  ///< The corners of the block of lines.
  Vec2 max;

  Vec2 extent() const { return max - min; }
};

/// Sets UTF-8 text without drawing anything; GlyphAtlas::Quads turns the result into pictures. A
/// side of `box` that is 0 sets no limit: the text is aligned about that edge. So an empty box
/// measures a text, and one with only a width measures the height of a wrapped text.
/// Use the run's fonts, `Shared<Fonts>()`.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextFormat& format, Vec2 box = {});

/// The text as a reader sees it.
std::string WithoutTags(std::string_view text);

}  // namespace dorvent::engine
