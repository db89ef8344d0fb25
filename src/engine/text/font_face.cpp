/*
 * Reads one font through two libraries: HarfBuzz turns text into placed glyphs, and FreeType draws
 * them. The Shaper opens with the face, the Rasterizer only when a glyph is first drawn, so
 * measuring text alone does not need it. Positions are in ems; Shape applies the description's
 * scale, raise and thickening to them, while the Rasterizer folds the scale into pixelsPerEm_.
 * Finish makes a reduced picture of a coloured glyph and a distance field of any other.
 */
#include "engine/text/font_face.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <hb.h>

#include "engine/data/json.h"

namespace dorvent::engine {
namespace {

/// Twice the resolution of the distance fields.
constexpr int kCoveragePixelsPerEm = 128;

// The release function is part of the type, so an Owned pointer need not store it.
template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

[[noreturn]] void FailToOpen(const char* path) {
  throw DataError(fmt::format("{}: cannot be read as a font", path));
}

}  // namespace

class FontFace::Shaper final {
 public:
  explicit Shaper(const char* path) : buffer_(hb_buffer_create()) {
    // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so both
    // locals may let go at the end.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // HarfBuzz reports an unreadable file not with null but with an empty face, so the glyph count
    // is what tells.
    if (hb_face_get_glyph_count(face.get()) == 0) FailToOpen(path);
    unitsPerEm_ = static_cast<float>(hb_face_get_upem(face.get()));
    font_.reset(hb_font_create(face.get()));
  }

  bool Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_.get(), character, &glyph);
  }

  // Shapes the characters from `first` up to but not including `end`. Neighbours outside that
  // range have no influence on the result.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t first, std::size_t end) {
    hb_buffer_t* buffer = buffer_.get();
    hb_buffer_clear_contents(buffer);
    for (std::size_t i = first; i < end; ++i) {
      // The cluster is the index in the whole text, so a ShapedGlyph's `character` counts from the
      // start of `text`, not from `first`.
      hb_buffer_add(buffer, text[i], i);
    }
    // Adding characters one by one does not set the content type, which the guess below relies on.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Left unset, the language would come from the process's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    // This fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font_.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
      // After shaping, `codepoint` holds a glyph index, no longer a character. Lengths are in font
      // units: an advance of 600 at 1000 units per em becomes 0.6.
      glyphs.push_back({.id = {.index = infos[i].codepoint},
                        .character = static_cast<int>(infos[i].cluster),
                        .advance = places[i].x_advance / unitsPerEm_,
                        .offset = Vec2(places[i].x_offset, places[i].y_offset) / unitsPerEm_});
    }
    return glyphs;
  }

 private:
  Owned<hb_font_t, hb_font_destroy> font_;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer_;
  float unitsPerEm_ = 1;
};

class FontFace::Rasterizer final {
 public:
  explicit Rasterizer(const FontDescription& font) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) FailToOpen(font.path);
    // Owned before the face is opened, so a failure below still releases the library.
    library_.reset(library);
    if (FT_New_Face(library, font.path, 0, &face_) != 0) FailToOpen(font.path);
    // A coloured font is used at the first of its fixed bitmap sizes, and one without any fails
    // here. Others are scaled to kCoveragePixelsPerEm.
    const FT_Error error = font.colored ? FT_Select_Size(face_, 0)
                                        : FT_Set_Pixel_Sizes(face_, 0, kCoveragePixelsPerEm);
    if (error != 0) FailToOpen(font.path);
    // At 128 pixels and a scale of 2 this is 64, so the same bitmap covers twice as many ems.
    pixelsPerEm_ = face_->size->metrics.y_ppem / font.scale;
    // Embedded bitmaps are ruled out for plain fonts, so that their glyphs come from outlines at
    // the size set above.
    flags_ = font.colored ? FT_LOAD_COLOR : FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    bytesPerPixel_ = font.colored ? 4 : 1;
  }

  /// Empty for a glyph that the font cannot draw.
  RasterGlyph Draw(std::uint32_t glyph) {
    RasterGlyph raster{.pixelsPerEm = pixelsPerEm_};
    if (FT_Load_Glyph(face_, glyph, flags_) != 0) return raster;
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    const int rowBytes = static_cast<int>(bitmap.width) * bytesPerPixel_;
    // A space has no buffer. The pitch test also turns away bottom-up bitmaps, whose pitch is
    // negative, and grey ones in a coloured font, whose rows are too short for four bytes per
    // pixel.
    if (!bitmap.buffer || bitmap.pitch < rowBytes) return raster;
    raster.size = IVec2(bitmap.width, bitmap.rows);
    raster.topLeft = Vec2(face_->glyph->bitmap_left, face_->glyph->bitmap_top) / pixelsPerEm_;
    for (int y = 0; y < raster.size.y; ++y) {
      // Rows may be padded to `pitch`; only the pixels are copied, so the raster's rows lie end to
      // end.
      const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
      raster.bytes.insert(raster.bytes.end(), row, row + rowBytes);
    }
    return raster;
  }

 private:
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  FT_Face face_ = nullptr;  ///< Owned by the library.
  float pixelsPerEm_ = 1;
  FT_Int32 flags_ = 0;
  int bytesPerPixel_ = 1;
};

FontFace::FontFace(const FontDescription& description)
    : description_(description), shaper_(std::make_unique<Shaper>(description.path)) {}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
  return shaper_->Has(character);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, std::size_t first,
                                         std::size_t end) {
  std::vector<ShapedGlyph> glyphs = shaper_->Shape(text, first, end);
  for (ShapedGlyph& glyph : glyphs) {
    // Combining marks have no advance and must not gain one, or they would push the following text
    // along. With an advance of 0.5, a scale of 1.2 and a thickening of 0.04, the advance becomes
    // 0.64 and the glyph moves 0.02 to the right, which centres it in the added width.
    const float widen = glyph.advance > 0 ? description_.thicken : 0;
    glyph.advance = glyph.advance * description_.scale + widen;
    glyph.offset = glyph.offset * description_.scale + Vec2(widen / 2, description_.raise);
  }
  return glyphs;
}

GlyphImage FontFace::Render(std::uint32_t glyph, int halvings) {
  return Finish(Rasterize(glyph), halvings);
}

RasterGlyph FontFace::Rasterize(std::uint32_t glyph) {
  if (!rasterizer_) rasterizer_ = std::make_unique<Rasterizer>(description_);
  return rasterizer_->Draw(glyph);
}

GlyphImage FontFace::Finish(const RasterGlyph& raster, int halvings) const {
  // `halvings` matters only to coloured glyphs; a distance field ignores it.
  return colored() ? ReducedPicture(raster, halvings) : DistanceField(raster, description_.thicken);
}

}  // namespace dorvent::engine
