/*
 * Draws glyphs into an atlas and reads their texels back to check what a renderer would see. Quads
 * lays out a text, asks the atlas for its quads and then copies the patches of both sheets into
 * Uploaded, which stands in for a texture; Sample and EmsInside read from there. One sheet holds
 * distance fields of glyphs, the other coloured pictures of emoji. Some tests compare two atlases
 * that were filled in different ways, glyph by glyph.
 */
#include "engine/text/glyph_atlas.h"

#include <array>

#include <gtest/gtest.h>

#include "engine/text/fonts.h"

namespace dorvent::engine {
namespace {

constexpr float kSize = 100;

/// What a texture would hold of a sheet, made as the painter makes it: the rows it had kept when
/// the sheet grows, and the patches uploaded over them.
class Uploaded {
 public:
  explicit Uploaded(GlyphSheet& sheet) : sheet_(sheet) {}

  // Growing keeps the bytes at the front, which stay in their rows as long as the sheet's width
  // does not change. Taking the patches also empties the sheet's list, so a patch taken elsewhere
  // is lost to this copy.
  void Update() {
    texels_.resize(static_cast<std::size_t>(sheet_.width()) * sheet_.height() *
                   sheet_.bytesPerTexel());
    for (const GlyphPatch& patch : sheet_.TakePatches()) {
      const std::size_t row = patch.size.x * sheet_.bytesPerTexel();
      for (int y = 0; y < patch.size.y; ++y) {
        std::copy_n(&patch.texels[y * row], row, &texels_[Offset(patch.texel + IVec2(0, y))]);
      }
    }
  }

  std::size_t Offset(IVec2 texel) const {
    return (static_cast<std::size_t>(texel.y) * sheet_.width() + texel.x) * sheet_.bytesPerTexel();
  }
  std::uint8_t At(std::size_t offset) const { return texels_.at(offset); }

  /// The texels that a quad covers, row after row.
  std::vector<std::uint8_t> Under(const GlyphQuad& quad) const {
    // Quad corners lie on the centres of the outermost texels: corners at 0.5 and 10.5 give first
    // 0 and end 11, thus 11 texels with both borders.
    const IVec2 first(quad.texelTopLeft - 0.5f);
    const IVec2 end(quad.texelBottomRight + 0.5f);
    std::vector<std::uint8_t> texels;
    for (int y = first.y; y < end.y; ++y) {
      texels.insert(texels.end(), texels_.begin() + Offset({first.x, y}),
                    texels_.begin() + Offset({end.x, y}));
    }
    return texels;
  }

 private:
  GlyphSheet& sheet_;
  std::vector<std::uint8_t> texels_;
};

class GlyphAtlasTest : public testing::Test {
 protected:
  std::vector<GlyphQuad> Quads(std::string_view text, float pixelsPerUnit = 1) {
    std::vector<GlyphQuad> quads =
        atlas.Quads(fonts, LayOutText(fonts, text, {.size = kSize}), pixelsPerUnit);
    fields.Update();
    pictures.Update();
    return quads;
  }

  Color Sample(const GlyphQuad& quad, Vec2 point) const {
    const Vec2 share = (point - quad.min) / (quad.max - quad.min);
    // Points count upwards and texel rows downwards, hence 1 - share.y. The conversion to whole
    // numbers then picks a single texel without blending.
    const IVec2 texel =
        glm::mix(quad.texelTopLeft, quad.texelBottomRight, Vec2(share.x, 1 - share.y));
    const Uploaded& sheet = quad.isPicture ? pictures : fields;
    const std::size_t at = sheet.Offset(texel);
    const auto byte = [&](std::size_t offset) {
      return static_cast<float>(sheet.At(at + offset)) / 255;
    };
    if (!quad.isPicture) return kWhite.WithAlpha(byte(0));
    return {byte(0), byte(1), byte(2), byte(3)};
  }

  float EmsInside(const GlyphQuad& quad, Vec2 point) const {
    // An alpha of 0.5 marks the outline, 1 a full reach inside and 0 a full reach outside; 0.75
    // means half a reach inside.
    return (Sample(quad, point).a - 0.5f) * 2 * kGlyphFieldReach;
  }

  Fonts fonts;
  // Declared before the two copies, because they refer to its sheets. It is small enough to fill
  // up and start again within a test.
  GlyphAtlas atlas{256};
  Uploaded fields{atlas.fields()};
  Uploaded pictures{atlas.pictures()};
};

TEST_F(GlyphAtlasTest, TheFieldOfADiscFallsEvenlyInEveryDirection) {
  const GlyphQuad disc = Quads("●").at(0);
  const Vec2 centre = (disc.min + disc.max) / 2.0f;
  // The quad reaches past the disc by the field's reach and a margin of 0.01 em on each side; what
  // remains is the radius in ems.
  const float radius = (disc.max.x - disc.min.x) / 2 / kSize - kGlyphFieldReach - 0.01f;
  for (int turn = 0; turn < 12; ++turn) {
    const Vec2 direction(std::cos(turn * kPi / 6), std::sin(turn * kPi / 6));
    for (const float outside : {-0.1f, 0.0f, 0.15f}) {
      EXPECT_NEAR(EmsInside(disc, centre + direction * (radius + outside) * kSize), -outside,
                  0.03f);
    }
  }
  // The quad's edge lies 0.01 em beyond the reach, so the field has run out there.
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
    // Fewer than 260 texels across at full resolution and fewer than 52 at 0.2, so the lower
    // resolution has to get a smaller picture.
    EXPECT_LT(quad.texelBottomRight.x - quad.texelTopLeft.x, 2 * 1.3f * kSize * pixelsPerUnit);
  }
}

TEST_F(GlyphAtlasTest, UploadedPatchesHoldEveryGlyphEvenWhenTheAtlasStartsAgain) {
  // The same texts in an atlas that never fills, to compare with.
  GlyphAtlas roomy;
  Uploaded roomyFields(roomy.fields());
  Uploaded roomyPictures(roomy.pictures());
  // ABC returns at the end, when its first drawing may have been wiped by the atlas starting
  // again.
  for (const char* text : {"ABC", "...", "🎁", "BAD", "設定", "🍉", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                           "abcdefghijklmnopqrstuvwxyz", "🔴🟢🔵", "言語音楽", "ABC"}) {
    const std::vector<GlyphQuad> quads = Quads(text);
    const std::vector<GlyphQuad> expected =
        roomy.Quads(fonts, LayOutText(fonts, text, {.size = kSize}));
    roomyFields.Update();
    roomyPictures.Update();
    ASSERT_EQ(quads.size(), expected.size());
    for (std::size_t i = 0; i < quads.size(); ++i) {
      const bool picture = quads[i].isPicture;
      // Places may differ between the two atlases, so the texels are compared and not the
      // coordinates.
      EXPECT_TRUE((picture ? pictures : fields).Under(quads[i]) ==
                  (picture ? roomyPictures : roomyFields).Under(expected[i]))
          << text << ", glyph " << i;
    }

    atlas.Quads(fonts, LayOutText(fonts, text, {.size = kSize}));
    EXPECT_TRUE(atlas.fields().TakePatches().empty()) << text << " is drawn once";
    EXPECT_TRUE(atlas.pictures().TakePatches().empty()) << text << " is drawn once";
  }
  // Without a restart the loop above would not have tested what it is for.
  EXPECT_GT(atlas.generation(), 0);
}

TEST_F(GlyphAtlasTest, GlyphsDrawnTogetherAreTheSameAsGlyphsDrawnOneByOne) {
  // Those of a line that the atlas lacks are drawn at once, on several threads.
  const std::string_view text = "Tap 🎁 to FLIP a knife, tap 🎁 again";
  const std::vector<GlyphQuad> together = Quads(text);

  GlyphAtlas alone{256};
  Uploaded aloneFields(alone.fields());
  Uploaded alonePictures(alone.pictures());
  // Following the order of the line gives this atlas its glyphs in the same sequence, which the
  // equal texel places at the end rely on.
  for (const GlyphQuad& quad : together) {
    const std::string character =
        quad.isPicture ? "🎁" : std::string(1, static_cast<char>(quad.codePoint));
    alone.Quads(fonts, LayOutText(fonts, character, {.size = kSize}));
    aloneFields.Update();
    alonePictures.Update();
  }
  for (const GlyphQuad& quad : together) {
    const Uploaded& mine = quad.isPicture ? pictures : fields;
    const Uploaded& theirs = quad.isPicture ? alonePictures : aloneFields;
    EXPECT_TRUE(mine.Under(quad) == theirs.Under(quad)) << static_cast<int>(quad.codePoint);
  }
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
