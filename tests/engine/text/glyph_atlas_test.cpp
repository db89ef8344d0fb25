#include "engine/text/glyph_atlas.h"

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
    return Color::Unpack(atlas.bitmap().pixels.at(texel.y * GlyphAtlas::kWidth + texel.x));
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
  std::vector<std::uint32_t> copy = atlas.bitmap().pixels;
  for (const char* text : {"ABC", "...", "🎁", "BAD", "設定", "🍉", "ABC"}) {
    const std::uint32_t revision = atlas.bitmap().revision;
    Quads(text);
    const GlyphAtlas::Rows rows = atlas.RowsChangedSince(revision);
    const int first = rows.first * GlyphAtlas::kWidth;
    std::copy_n(&atlas.bitmap().pixels[first], rows.count * GlyphAtlas::kWidth, &copy[first]);
    EXPECT_TRUE(copy == atlas.bitmap().pixels) << text;

    const std::uint32_t drawn = atlas.bitmap().revision;
    Quads(text);
    EXPECT_EQ(atlas.RowsChangedSince(drawn).count, 0) << text;
  }
  EXPECT_GT(atlas.generation(), 0);
}

}  // namespace
}  // namespace dorvent::engine
