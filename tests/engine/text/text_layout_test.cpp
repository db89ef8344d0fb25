/*
 * Lays out short texts and checks where glyphs, lines and coloured parts end up. Box widths are
 * mostly measured with Width by the same layout code, so those tests do not depend on the exact
 * metrics of a font. LineStarts turns a layout back into the characters at which its lines begin.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/fonts.h"

namespace dorvent::engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
 protected:
  float Width(std::string_view text) { return LayOutText(fonts, text, {}).extent().x; }

  /// The character at which each line starts, in a box just wide enough for `widest`.
  std::vector<int> LineStarts(std::string_view text, std::string_view widest) {
    // Shrinking is off, as a smaller size would fit more into a line and hide where it breaks.
    const TextLayout layout =
        LayOutText(fonts, text, {.wrap = true, .shrinkToFit = false}, {Width(widest), 0});
    std::vector<int> starts;
    float baseline = 1e9f;
    for (const PlacedGlyph& glyph : layout.glyphs) {
      // y grows upwards, so a drop of more than half the size means a new line; the huge starting
      // value makes the first glyph count as one. Empty lines have no glyph and leave no start.
      if (glyph.origin.y < baseline - layout.size / 2) starts.push_back(glyph.character);
      baseline = glyph.origin.y;
    }
    return starts;
  }

  Fonts fonts;
};

TEST_F(TextLayoutTest, FindsAGlyphInEveryScriptAndNoticesAMissingOne) {
  EXPECT_TRUE(fonts.CanShow("Žđğİåœ\nПривет 設定 설정 设置 ★ ⚙️ 🇳🇱"));
  EXPECT_FALSE(fonts.CanShow("ok \u0E01"));
}

TEST_F(TextLayoutTest, AnEmojiSequenceIsOneGlyphOfTheEmojiFont) {
  const int emojiFont = LayOutText(fonts, "🎁", {}).glyphs.at(0).id.font;
  for (const char* emoji : {"🇯🇵", "⚙️", "▶️", "1️⃣", "👍🏽", "🏴‍☠️", "👩‍🍳", "⭐"}) {
    const TextLayout layout = LayOutText(fonts, emoji, {});
    ASSERT_EQ(layout.glyphs.size(), 1u) << emoji;
    EXPECT_EQ(layout.glyphs[0].id.font, emojiFont) << emoji;
  }
  EXPECT_NE(LayOutText(fonts, "🎁1", {}).glyphs.at(1).id.font, emojiFont);
}

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderWould) {
  EXPECT_THAT(LineStarts("tap to flip it", "tap to fl"), ElementsAre(0, 7));
  EXPECT_THAT(LineStarts("a\n\nb", "wide"), ElementsAre(0, 3));
  EXPECT_THAT(LineStarts("00000", "00"), ElementsAre(0, 2, 4));
  EXPECT_THAT(LineStarts("日本語文章", "日本語"), ElementsAre(0, 3));
  // The full stop may not begin a line, so 語 moves down with it and the break falls at 2 instead
  // of 3.
  EXPECT_THAT(LineStarts("日本語。文", "日本語"), ElementsAre(0, 2));
  // Korean breaks at the space although one more syllable would fit.
  EXPECT_THAT(LineStarts("소리 설정", "소리 설"), ElementsAre(0, 3));
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsItMustAndKeepsWordsWhole) {
  const float width = Width("Einstellungen");
  EXPECT_EQ(LayOutText(fonts, "Einstellungen", {}, {width, 48}).size, 48);
  // Half the width halves the size, 48 to 24; the minSize of 30 below stops that even though the
  // text is then too wide.
  EXPECT_NEAR(LayOutText(fonts, "Einstellungen", {}, {width / 2, 48}).size, 24, 0.05f);
  EXPECT_NEAR(LayOutText(fonts, "Einstellungen", {}, {width, 12}).size, 12, 0.05f);
  EXPECT_EQ(LayOutText(fonts, "Einstellungen", {.minSize = 30}, {width / 2, 48}).size, 30);

  const TextLayout wrapped =
      LayOutText(fonts, "Alle Einstellungen", {.wrap = true}, {width / 2, 1000});
  EXPECT_EQ(wrapped.lineCount, 2);
  EXPECT_NEAR(wrapped.size, 24, 0.05f);
}

TEST_F(TextLayoutTest, AlignsEachLineInTheBox) {
  const Vec2 box(400, 300);
  const TextLayout corner = LayOutText(
      fonts, "000\n0", {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top}, box);
  EXPECT_NEAR(glm::distance(corner.max, box), 0, 0.01f);
  // The newline has no glyph, so glyph 3 is the second line's digit: under the last 0 when aligned
  // right, under the middle one when centred.
  EXPECT_NEAR(corner.glyphs.at(3).origin.x, corner.glyphs.at(2).origin.x, 0.01f);

  const TextLayout centred = LayOutText(fonts, "000\n0", {}, box);
  EXPECT_NEAR(glm::distance(centred.min + centred.max, box), 0, 0.01f);
  EXPECT_NEAR(centred.glyphs.at(3).origin.x, centred.glyphs.at(1).origin.x, 0.01f);
}

TEST_F(TextLayoutTest, TagsNestAndAnythingElseIsShown) {
  // The last closing tag has no partner; it is dropped, and the 0 after it has no colour of its
  // own.
  const TextLayout layout =
      LayOutText(fonts, "0<color=#ff0000>0<color=white><s>00</s></color>0</color></color>0", {});
  std::vector<std::optional<Color>> colors;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    colors.push_back(glyph.color);
  }
  const Color red = Color::Hex(0xff0000);
  EXPECT_THAT(colors, ElementsAre(std::nullopt, red, kWhite, kWhite, red, std::nullopt));
  ASSERT_EQ(layout.rules.size(), 1u);
  EXPECT_FLOAT_EQ(layout.rules[0].from.x, layout.glyphs[2].origin.x);
  EXPECT_NEAR(layout.rules[0].length, Width("00"), 0.01f);

  const TextLayout price = LayOutText(fonts, "<color=white>0<s color=#ff0000>00</s>0", {});
  colors.clear();
  for (const PlacedGlyph& glyph : price.glyphs) {
    colors.push_back(glyph.color);
  }
  EXPECT_THAT(colors, ElementsAre(kWhite, red, red, kWhite));
  ASSERT_EQ(price.rules.size(), 1u);
  EXPECT_EQ(price.rules[0].color, red);

  EXPECT_EQ(WithoutTags("1 < 2 <b>and</b> <color=nope> <"), "1 < 2 and <color=nope> <");
  EXPECT_EQ(LayOutText(fonts, "<s>", {.tags = false}).glyphs.size(), 3u);
}

TEST_F(TextLayoutTest, SurvivesEmptyAndMalformedText) {
  EXPECT_TRUE(LayOutText(fonts, "", {.wrap = true}, {10, 10}).glyphs.empty());
  // Each byte that does not form a character gets a glyph of its own: a, two stray bytes, z and
  // the two bytes of a cut-off sequence make 6.
  EXPECT_EQ(LayOutText(fonts, "a\xFF\x80z\xE3\x81", {}).glyphs.size(), 6u);
}

}  // namespace
}  // namespace dorvent::engine
