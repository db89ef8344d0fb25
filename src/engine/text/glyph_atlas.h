#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/text/text_layout.h"

namespace dorvent::engine {

struct GlyphImage;

/// How far a glyph's distance field reaches each way from its edge, in ems: the limit of an
/// outline.
inline constexpr float kGlyphFieldReach = 0.22f;

struct GlyphQuad {
  Vec2 min;  ///< Bottom left, in the layout's units.
  Vec2 max;
  /// In texels of the sheet that holds it, so that they stay valid when the sheet grows: divide by
  /// its size.
  Vec2 texelTopLeft;
  Vec2 texelBottomRight;
  std::optional<Color> color;  ///< From a tag.
  /// An emoji, in the atlas's pictures: its texels are its colours, with straight alpha. Otherwise
  /// it is in the fields, whose texels are white, and (alpha - 0.5) * 2 * kGlyphFieldReach is the
  /// distance inside the edge in ems, so that an outline of w ems ends where alpha is
  /// 0.5 - w / (2 * kGlyphFieldReach).
  bool isPicture = false;
  int character = 0;  ///< As in PlacedGlyph.
  char32_t codePoint = 0;
};

/// A glyph's texels on their way to a texture, rows of size.x * bytes a texel, top row first.
struct GlyphPatch {
  IVec2 texel;  ///< Its top left corner in the sheet.
  IVec2 size;
  std::vector<std::uint8_t> texels;
};

/// Where glyphs go in rows of a fixed width, top row first, that grow downward as shelves are
/// added. Empty at first. It keeps no texels: those of each new glyph wait, as a patch, only until
/// they are taken to be uploaded.
class GlyphSheet final {
 public:
  GlyphSheet(int width, int bytesPerTexel) : width_(width), bytesPerTexel_(bytesPerTexel) {}

  int width() const { return width_; }
  /// Grows by doubling; a texture that grows with it keeps the rows it had.
  int height() const { return height_; }
  int bytesPerTexel() const { return bytesPerTexel_; }
  /// The glyphs stored since the last call, in the order they were stored: later ones may lie over
  /// earlier ones once the atlas has started again.
  std::vector<GlyphPatch> TakePatches() { return std::exchange(patches_, {}); }

 private:
  friend class GlyphAtlas;

  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  /// Where an image of that size goes, or nothing if the sheet would grow beyond `maxHeight`.
  std::optional<IVec2> Place(IVec2 size, int maxHeight);
  /// Keeps the image's texels for upload at `texel`: all four bytes of each pixel, or only its
  /// alpha.
  void Put(const GlyphImage& image, IVec2 texel);
  /// Holds nothing, and has no rows.
  void Empty();

  int width_;
  int bytesPerTexel_;
  int height_ = 0;
  std::vector<Shelf> shelves_;
  std::vector<GlyphPatch> patches_;
};

/// The pictures of all glyphs drawn so far, meant for linear filtering without mipmaps: distance
/// fields in one sheet of one byte a texel, the alpha of white, and emoji in another of four.
/// Draw a text's shadows, then its outlines, then its faces, or outlines cover their neighbours.
class GlyphAtlas final {
 public:
  static constexpr int kFieldWidth = 2048;
  static constexpr int kPictureWidth = 1024;

  /// Each sheet grows downward to `maxHeight`; when one would grow beyond it, both start again
  /// empty.
  explicit GlyphAtlas(int maxHeight = 4096);

  /// Rasterises what is missing. `pixelsPerUnit` picks the resolution of emoji.
  std::vector<GlyphQuad> Quads(Fonts& fonts, const TextLayout& layout, float pixelsPerUnit = 1);

  /// Their heights can change with every call of Quads.
  const GlyphSheet& fields() const { return fields_; }
  GlyphSheet& fields() { return fields_; }
  /// Of the quads that are pictures.
  const GlyphSheet& pictures() const { return pictures_; }
  GlyphSheet& pictures() { return pictures_; }
  /// Changes when the atlas starts again, which makes all earlier quads stale.
  int generation() const { return generation_; }

  /// Forgets every glyph and empties both sheets, for when the textures that held them are gone:
  /// each glyph is drawn again when next asked for.
  void Forget();

 private:
  struct Entry {
    IVec2 texel;
    IVec2 texelSize;
    Vec2 min;  ///< In ems from the glyph's origin.
    Vec2 max;
  };

  std::vector<GlyphQuad> CollectQuads(Fonts& fonts, const TextLayout& layout, float pixelsPerUnit);
  /// Stores the glyphs that the layout needs and the atlas lacks, in the order that they come:
  /// each is drawn by its font, then all are turned into fields or pictures at once.
  void DrawMissing(Fonts& fonts, const TextLayout& layout, float pixelsPerUnit);
  Entry Glyph(Fonts& fonts, GlyphId id, int halvings, bool isPicture);
  Entry Rule();
  Entry Store(const GlyphImage& image, GlyphSheet& sheet);
  void StartAgain();

  int maxHeight_;
  int generation_ = 0;
  GlyphSheet fields_{kFieldWidth, 1};
  GlyphSheet pictures_{kPictureWidth, 4};
  std::map<std::pair<GlyphId, int>, Entry> entries_;
  std::optional<Entry> rule_;
};

}  // namespace dorvent::engine
