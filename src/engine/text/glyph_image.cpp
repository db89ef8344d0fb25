#include "engine/text/glyph_image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/color.h"
#include "engine/text/glyph_atlas.h"

namespace dorvent::engine {
namespace {

constexpr float kFar = 1e8f;

/// For every pixel of a grid, the nearest known point of the glyph's edge.
class NearestEdges final {
 public:
  explicit NearestEdges(IVec2 size) : size_(size), points_(size.x * size.y, Vec2(kFar)) {}

  void Offer(IVec2 pixel, Vec2 point) {
    Vec2& known = points_[Index(pixel)];
    if (SquaredDistance(pixel, point) < SquaredDistance(pixel, known)) known = point;
  }

  /// Hands each pixel's point on to its neighbours, in one sweep down and one up.
  void Spread() {
    for (int y = 1; y < size_.y; ++y) {
      SweepRow(y, y - 1);
    }
    for (int y = size_.y - 2; y >= 0; --y) {
      SweepRow(y, y + 1);
    }
  }

  float Distance(IVec2 pixel) const {
    return std::sqrt(SquaredDistance(pixel, points_[Index(pixel)]));
  }

 private:
  static float SquaredDistance(IVec2 pixel, Vec2 point) {
    const Vec2 offset = point - Vec2(pixel);
    return offset.x * offset.x + offset.y * offset.y;
  }

  int Index(IVec2 pixel) const { return pixel.y * size_.x + pixel.x; }

  void SweepRow(int y, int previousY) {
    for (int x = 0; x < size_.x; ++x) {
      const int left = std::max(x - 1, 0);
      const int right = std::min(x + 1, size_.x - 1);
      for (const IVec2& from :
           {IVec2(left, y), {left, previousY}, {x, previousY}, {right, previousY}}) {
        Offer({x, y}, points_[Index(from)]);
      }
    }
    for (int x = size_.x - 2; x >= 0; --x) {
      Offer({x, y}, points_[Index({x + 1, y})]);
    }
  }

  IVec2 size_;
  std::vector<Vec2> points_;
};

bool Contains(IVec2 size, IVec2 pixel) {
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y;
}

/// Positive inside the glyph.
float Fullness(const RasterGlyph& coverage, IVec2 pixel) {
  const int byte =
      Contains(coverage.size, pixel) ? coverage.bytes[pixel.y * coverage.size.x + pixel.x] : 0;
  return byte - 127.5f;
}

/// Finds where the edge passes between neighbouring pixels of the coverage, and tells the four
/// field pixels around each such point. Field pixel (0, 0) lies at `corner` of the coverage.
void SeedEdges(const RasterGlyph& coverage, Vec2 corner, NearestEdges& edges) {
  for (int y = -1; y < coverage.size.y; ++y) {
    for (int x = -1; x < coverage.size.x; ++x) {
      const float here = Fullness(coverage, {x, y});
      for (const IVec2& step : {IVec2(1, 0), IVec2(0, 1)}) {
        const float there = Fullness(coverage, IVec2(x, y) + step);
        if ((here > 0) == (there > 0)) continue;
        const Vec2 point = (Vec2(x, y) + Vec2(step) * (here / (here - there)) - corner) * 0.5f;
        for (const IVec2& around : {IVec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
          edges.Offer(IVec2(point) + around, point);
        }
      }
    }
  }
}

/// The mean of a square of pixels, still premultiplied.
Vec4 MeanColor(const RasterGlyph& picture, IVec2 first, int side) {
  Vec4 sum;
  for (int y = first.y; y < first.y + side; ++y) {
    for (int x = first.x; x < first.x + side; ++x) {
      if (!Contains(picture.size, {x, y})) continue;
      const std::uint8_t* bgra = &picture.bytes[(y * picture.size.x + x) * 4];
      sum += Vec4(bgra[2], bgra[1], bgra[0], bgra[3]);
    }
  }
  return sum / (255.0f * side * side);
}

}  // namespace

GlyphImage DistanceField(const RasterGlyph& coverage, float thicken) {
  GlyphImage field;
  field.pixelsPerEm = coverage.pixelsPerEm / 2;
  const int margin = CeilToInt((kGlyphFieldReach + thicken) * field.pixelsPerEm) + 1;
  field.size = (coverage.size + 1) / 2 + 2 * margin;
  // Field pixels are centred on every other pixel of the coverage, which then gives their side.
  const IVec2 corner(-2 * margin);
  field.topLeft = coverage.topLeft + Vec2(corner.x - 0.5f, 0.5f - corner.y) / coverage.pixelsPerEm;

  NearestEdges edges(field.size);
  SeedEdges(coverage, corner, edges);
  edges.Spread();

  field.pixels.reserve(field.size.x * field.size.y);
  for (int y = 0; y < field.size.y; ++y) {
    for (int x = 0; x < field.size.x; ++x) {
      const float side = Fullness(coverage, corner + 2 * IVec2(x, y));
      const float inside =
          std::copysign(edges.Distance({x, y}), side) / field.pixelsPerEm + thicken;
      const float alpha = Clamp01(0.5f + inside / (2 * kGlyphFieldReach));
      field.pixels.push_back(kWhite.WithAlpha(alpha).Packed());
    }
  }
  return field;
}

GlyphImage ReducedPicture(const RasterGlyph& picture, int halvings) {
  const int step = 1 << halvings;
  GlyphImage image;
  image.pixelsPerEm = picture.pixelsPerEm / step;
  image.size = (picture.size + step - 1) / step + 2;
  image.topLeft = picture.topLeft + Vec2(-1, 1) / image.pixelsPerEm;
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      const IVec2 first = IVec2(x - 1, y - 1) * step;
      const Vec4 mean = MeanColor(picture, first, step);
      // A clear pixel takes its neighbours' colour, or filtering would draw a dark fringe.
      const Vec4 hue = mean.a > 0 ? mean : MeanColor(picture, first - step, 3 * step);
      const Vec3 rgb = Vec3(hue) / std::max(hue.a, std::numeric_limits<float>::min());
      image.pixels.push_back(Color{rgb.r, rgb.g, rgb.b, mean.a}.Packed());
    }
  }
  return image;
}

}  // namespace dorvent::engine
