#include "engine/text/glyph_atlas.h"

#include <array>

#include <gtest/gtest.h>

#include "engine/text/fonts.h"

namespace dorvent::engine {
namespace {

constexpr float kSize = 100;

class GlyphAtlasTest : public testing::Test {
 protected:
  std::vector<GlyphQuad> Quads(std::string_view text, float pixelsPerUnit = 1) {
    return atlas.Quads(fonts, LayOutText(fonts, text, {.size = kSize}), pixelsPerUnit);
  }

  Color Sample(const GlyphQuad& quad, Vec2 point) const {
    const Vec2 share = (point - quad.min) / (quad.max - quad.min);
    const IVec2 texel =
        glm::mix(quad.texelTopLeft, quad.texelBottomRight, Vec2(share.x, 1 - share.y));
    const GlyphSheet& sheet = quad.isPicture ? atlas.pictures() : atlas.fields();
    const std::size_t at = (texel.y * sheet.width() + texel.x) * sheet.bytesPerTexel();
    const auto byte = [&](std::size_t offset) {
      return static_cast<float>(sheet.texels().at(at + offset)) / 255;
    };
    if (sheet.bytesPerTexel() == 1) return kWhite.WithAlpha(byte(0));
    return {byte(0), byte(1), byte(2), byte(3)};
  }

  float EmsInside(const GlyphQuad& quad, Vec2 point) const {
    return (Sample(quad, point).a - 0.5f) * 2 * kGlyphFieldReach;
  }

  Fonts fonts;
  GlyphAtlas atlas{256};
};

TEST_F(GlyphAtlasTest, TheFieldOfADiscFallsEvenlyInEveryDirection) {
  const GlyphQuad disc = Quads("●").at(0);
  const Vec2 centre = (disc.min + disc.max) / 2.0f;
  const float radius = (disc.max.x - disc.min.x) / 2 / kSize - kGlyphFieldReach - 0.01f;
  for (int turn = 0; turn < 12; ++turn) {
    const Vec2 direction(std::cos(turn * kPi / 6), std::sin(turn * kPi / 6));
    for (const float outside : {-0.1f, 0.0f, 0.15f}) {
      EXPECT_NEAR(EmsInside(disc, centre + direction * (radius + outside) * kSize), -outside,
                  0.03f);
    }
  }
  EXPECT_EQ(Sample(disc, {disc.min.x, centre.y}).a, 0);
}

TEST_F(GlyphAtlasTest, AnEmojiKeepsItsColourAndPlaceAtEveryResolution) {
  for (const float pixelsPerUnit : {1.0f, 0.2f}) {
    const GlyphQuad quad = Quads("🔴", pixelsPerUnit).at(0);
    const Color middle = Sample(quad, {0, 0});
    EXPECT_TRUE(quad.isPicture);
    EXPECT_GT(middle.r, middle.b + 0.5f);
    EXPECT_EQ(middle.a, 1);
    EXPECT_LT(glm::length(quad.min + quad.max), 0.1f * kSize);
    EXPECT_LT(quad.texelBottomRight.x - quad.texelTopLeft.x, 2 * 1.3f * kSize * pixelsPerUnit);
  }
}

TEST_F(GlyphAtlasTest, UploadingTheChangedRowsKeepsACopyTrueEvenWhenTheAtlasStartsAgain) {
  struct Copy {
    const GlyphSheet& sheet;
    std::vector<std::uint8_t> texels;
  };
  std::array<Copy, 2> copies{
      {{atlas.fields(), atlas.fields().texels()}, {atlas.pictures(), atlas.pictures().texels()}}};
  for (const char* text : {"ABC", "...", "🎁", "BAD", "設定", "🍉", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                           "abcdefghijklmnopqrstuvwxyz", "🔴🟢🔵", "言語音楽", "ABC"}) {
    std::vector<std::uint32_t> revisions;
    for (const Copy& copy : copies) {
      revisions.push_back(copy.sheet.revision());
    }
    Quads(text);
    for (std::size_t i = 0; i < copies.size(); ++i) {
      Copy& copy = copies[i];
      const GlyphSheet::Rows rows = copy.sheet.RowsChangedSince(revisions[i]);
      const std::size_t row = copy.sheet.width() * copy.sheet.bytesPerTexel();
      copy.texels.resize(copy.sheet.texels().size());
      // A sheet that holds nothing yet has no texel to point at.
      std::copy_n(copy.sheet.texels().data() + rows.first * row, rows.count * row,
                  copy.texels.data() + rows.first * row);
      EXPECT_TRUE(copy.texels == copy.sheet.texels()) << text << " in sheet " << i;

      const std::uint32_t drawn = copy.sheet.revision();
      Quads(text);
      EXPECT_EQ(copy.sheet.RowsChangedSince(drawn).count, 0) << text << " in sheet " << i;
    }
  }
  EXPECT_GT(atlas.generation(), 0);
}

TEST_F(GlyphAtlasTest, GlyphsDrawnTogetherAreTheSameAsGlyphsDrawnOneByOne) {
  // Those of a line that the atlas lacks are drawn at once, on several threads.
  const std::string_view text = "Tap 🎁 to FLIP a knife, tap 🎁 again";
  const std::vector<GlyphQuad> together = Quads(text);

  GlyphAtlas alone{256};
  for (const GlyphQuad& quad : together) {
    const std::string character =
        quad.isPicture ? "🎁" : std::string(1, static_cast<char>(quad.codePoint));
    alone.Quads(fonts, LayOutText(fonts, character, {.size = kSize}));
  }
  EXPECT_TRUE(alone.fields().texels() == atlas.fields().texels());
  EXPECT_TRUE(alone.pictures().texels() == atlas.pictures().texels());
  EXPECT_EQ(alone.fields().revision(), atlas.fields().revision());
  const std::vector<GlyphQuad> again = alone.Quads(fonts, LayOutText(fonts, text, {.size = kSize}));
  ASSERT_EQ(again.size(), together.size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].min, together[i].min) << i;
    EXPECT_EQ(again[i].texelTopLeft, together[i].texelTopLeft) << i;
    EXPECT_EQ(again[i].texelBottomRight, together[i].texelBottomRight) << i;
  }
}

TEST_F(GlyphAtlasTest, EmojiAndFieldsKeepToTheirOwnSheets) {
  const std::vector<GlyphQuad> quads = Quads("●🔴");
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FALSE(quads[0].isPicture);
  EXPECT_TRUE(quads[1].isPicture);
  // Each starts its own sheet, so that neither lies over the other.
  EXPECT_EQ(quads[0].texelTopLeft, quads[1].texelTopLeft);
  const Color middle = Sample(quads[0], (quads[0].min + quads[0].max) / 2.0f);
  EXPECT_EQ(Vec3(middle.r, middle.g, middle.b), Vec3(1));
  EXPECT_GT(middle.a, 0.9f);
  const Color red = Sample(quads[1], (quads[1].min + quads[1].max) / 2.0f);
  EXPECT_GT(red.r, red.b + 0.5f);
}

}  // namespace
}  // namespace dorvent::engine
