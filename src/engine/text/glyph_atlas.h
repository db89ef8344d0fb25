#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/geometry/bitmap.h"
#include "engine/text/text_layout.h"

namespace dorvent::engine {

struct GlyphImage;

/// How far a glyph's distance field reaches each way from its edge, in ems: the limit of an
/// outline.
inline constexpr float kGlyphFieldReach = 0.22f;

struct GlyphQuad {
  Vec2 min;  ///< Bottom left, in the layout's units.
  Vec2 max;
  /// In texels, so that they stay valid when the atlas grows: divide by the bitmap's size.
  Vec2 texelTopLeft;
  Vec2 texelBottomRight;
  std::optional<Color> color;  ///< From a tag.
  /// An emoji: its texels are its colours, with straight alpha. Otherwise they are white, and
  /// (alpha - 0.5) * 2 * kGlyphFieldReach is the distance inside the edge in ems, so that an
  /// outline of w ems ends where alpha is 0.5 - w / (2 * kGlyphFieldReach).
  bool isPicture = false;
  int character = 0;  ///< As in PlacedGlyph.
  char32_t codePoint = 0;
};

/// The pictures of all glyphs drawn so far, in one bitmap meant for linear filtering without
/// mipmaps. Draw a text's shadows, then its outlines, then its faces, or outlines cover their
/// neighbours.
class GlyphAtlas final {
 public:
  static constexpr int kWidth = 2048;

  /// The bitmap grows downward to `maxHeight`, and then starts again empty.
  explicit GlyphAtlas(int maxHeight = 4096);

  /// Rasterises what is missing. `pixelsPerUnit` picks the resolution of emoji.
  std::vector<GlyphQuad> Quads(Fonts& fonts, const TextLayout& layout, float pixelsPerUnit = 1);

  /// Its height can change with every call of Quads.
  const Bitmap& bitmap() const { return bitmap_; }
  /// Changes when the atlas starts again, which makes all earlier quads stale.
  int generation() const { return generation_; }

  struct Rows {
    int first = 0;
    int count = 0;
  };
  /// The rows that differ from when bitmap().revision was `revision`.
  Rows RowsChangedSince(std::uint32_t revision) const;

 private:
  struct Entry {
    IVec2 texel;
    IVec2 texelSize;
    Vec2 min;  ///< In ems from the glyph's origin.
    Vec2 max;
  };
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
    std::uint32_t revision = 0;
  };

  std::vector<GlyphQuad> CollectQuads(Fonts& fonts, const TextLayout& layout, float pixelsPerUnit);
  Entry Glyph(Fonts& fonts, GlyphId id, int halvings);
  Entry Rule();
  Entry Store(const GlyphImage& image);
  Shelf& ShelfFor(IVec2 size);

  int maxHeight_;
  int generation_ = 0;
  Bitmap bitmap_;
  std::vector<Shelf> shelves_;
  std::map<std::pair<GlyphId, int>, Entry> entries_;
  std::optional<Entry> rule_;
};

}  // namespace dorvent::engine
