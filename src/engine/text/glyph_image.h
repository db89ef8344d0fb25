#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace dorvent::engine {

/// The picture of one glyph, top row first. Its outermost pixels are transparent.
struct GlyphImage {
  IVec2 size;
  std::vector<std::uint32_t> pixels;
  Vec2 topLeft;  ///< In ems from the glyph's origin, +Y up.
  float pixelsPerEm = 1;
};

/// A glyph as the rasteriser gives it, top row first.
struct RasterGlyph {
  IVec2 size;
  /// Coverage, or four bytes a pixel of premultiplied blue, green, red and alpha.
  std::vector<std::uint8_t> bytes;
  Vec2 topLeft;  ///< In ems from the glyph's origin, +Y up.
  float pixelsPerEm = 1;
};

/// The distance field of a coverage, at half its resolution, as GlyphQuad describes it. The edge
/// moves outward by `thicken` ems.
GlyphImage DistanceField(const RasterGlyph& coverage, float thicken);

/// A coloured glyph with straight alpha, its sides halved that many times.
GlyphImage ReducedPicture(const RasterGlyph& picture, int halvings);

}  // namespace dorvent::engine
