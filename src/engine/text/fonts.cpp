/*
 * Gives each character of a text a font, cuts the text into runs of one font and has each run
 * shaped by its face. A choice can depend on the characters just before and after, so all choices
 * are made, left to right, before any run is shaped. Asking whether a font has a character is
 * enough to open it.
 */
#include "engine/text/fonts.h"

#include <algorithm>

#include "engine/text/font_face.h"
#include "engine/text/unicode.h"

namespace dorvent::engine {
namespace {

constexpr int kMainFont = 0;
constexpr int kEmojiFont = 2;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kFirstAsian = 0x3000;
constexpr char32_t kFirstPictograph = 0x1F000;

/// In order of preference. The stand-ins are matched to the main font's weight and height.
constexpr FontDescription kFonts[] = {
    {.path = DORVENT_FONT_MAIN},
    {.path = DORVENT_FONT_CYRILLIC, .scale = 0.87f, .thicken = 0.034f, .raise = 0.028f},
    {.path = DORVENT_FONT_EMOJI, .raise = 0.025f, .colored = true},
    {.path = DORVENT_FONT_JAPANESE},
    {.path = DORVENT_FONT_ASIAN, .scale = 0.95f, .thicken = 0.017f, .raise = 0.04f},
};

}  // namespace

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

FontFace& Fonts::Face(int font) {
  // The checked at() throws for a bad index before the unchecked accesses use it.
  if (!faces_.at(font)) faces_[font] = std::make_unique<FontFace>(kFonts[font]);
  return *faces_[font];
}

bool Fonts::CanShow(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t character) { return character < U' '; });
  // Glyph 0 is what a font gives for a character it lacks. An empty text passes.
  return std::ranges::none_of(Shape(characters),
                              [](const ShapedGlyph& glyph) { return glyph.id.index == 0; });
}

int Fonts::ChooseFont(std::u32string_view text, std::size_t at, int previous) {
  const char32_t character = text[at];
  // A change of font here would split the sequence between two runs, which are shaped apart.
  if (at > 0 && (ExtendsPrevious(character) || text[at - 1] == kJoiner)) return previous;
  if (IsInvisible(character)) return previous;
  // U+2764 with the selector after it tries the emoji font first; alone, it is below
  // kFirstPictograph and takes the ordinary search.
  const bool selected = at + 1 < text.size() && text[at + 1] == kEmojiSelector;
  if ((selected || character >= kFirstPictograph) && Face(kEmojiFont).Has(character)) {
    return kEmojiFont;
  }
  // The main font has Japanese too, but so heavy that the strokes run together.
  const int first = character >= kFirstAsian ? kMainFont + 1 : kMainFont;
  for (int font = first; font < kCount; ++font) {
    if (Face(font).Has(character)) return font;
  }
  // Also reached by Asian characters that only the main font has, as their search began past it.
  return kMainFont;
}

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view text) {
  std::vector<int> choices;
  for (std::size_t at = 0; at < text.size(); ++at) {
    choices.push_back(ChooseFont(text, at, at > 0 ? choices.back() : kMainFont));
  }
  std::vector<ShapedGlyph> glyphs;
  for (std::size_t first = 0, end = 0; first < text.size(); first = end) {
    const int font = choices[first];
    // Choices 0, 0, 2, 0 give the runs [0, 2), [2, 3) and [3, 4).
    while (end < text.size() && choices[end] == font) {
      ++end;
    }
    for (ShapedGlyph glyph : Face(font).Shape(text, first, end)) {
      glyph.id.font = static_cast<std::uint8_t>(font);
      glyphs.push_back(glyph);
    }
  }
  return glyphs;
}

}  // namespace dorvent::engine
