#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/glyph_image.h"

namespace dorvent::engine {

/// A font file, and how it is adjusted to sit beside the others.
struct FontDescription {
  const char* path = nullptr;
  float scale = 1;
  float thicken = 0;  ///< Ems added to each side of every stroke.
  float raise = 0;    ///< Ems above the baseline.
  bool colored = false;
};

/// One open font file.
class FontFace final {
 public:
  /// Throws DataError if the file is not a font.
  explicit FontFace(const FontDescription& description);
  ~FontFace();

  bool colored() const { return description_.colored; }
  bool Has(char32_t character) const;

  /// Shapes the characters from `first` up to `end`. The glyphs' `id.font` is left 0.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t first, std::size_t end);

  /// A distance field or, for a coloured font, a picture halved that many times.
  GlyphImage Render(std::uint32_t glyph, int halvings);
  /// Render in two steps. Only the first reads the font; the second, which is most of the work,
  /// may run on any thread, and on several at once.
  RasterGlyph Rasterize(std::uint32_t glyph);
  GlyphImage Finish(const RasterGlyph& raster, int halvings) const;

 private:
  class Shaper;
  class Rasterizer;

  FontDescription description_;
  std::unique_ptr<Shaper> shaper_;
  std::unique_ptr<Rasterizer> rasterizer_;  ///< Not needed while text is only measured.
};

}  // namespace dorvent::engine
