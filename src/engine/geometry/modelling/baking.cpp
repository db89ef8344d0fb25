/*
 * Paints pictures for the skin and the cut face of a solid, texel by texel. Both bakers size an
 * Easel from the surface, then work out the model position behind each texel they paint and let
 * the Paint colour it. Bands of rows run at once on one shared Easel without a lock, which works
 * because a band writes to its own rows alone. For a cut face, the solid is first reduced to loose
 * line segments, which give the picture's extent and the depth of a point.
 */
#include "engine/geometry/modelling/baking.h"

#include <algorithm>
#include <cmath>

#include "engine/async/workers.h"
#include "engine/geometry/modelling/curves.h"
#include "engine/geometry/triangulate.h"

namespace dorvent::engine::modelling {
namespace {

constexpr int kLargestSide = 384;
/// Pictures are painted in bands of this many rows, several at once.
constexpr int kBandRows = 8;

/// A blank picture of a rectangle, to be painted texel by texel.
class Easel final {
 public:
  // Holds the paint by reference, so the paint must outlive the easel. At 64 texels to the unit, a
  // side of 2 gets 128 texels and a side of 10 would get 640 but stops at 384. Texels that no
  // triangle covers keep the base colour.
  Easel(Vec2 size, const Paint& paint, float detail) : paint_(paint) {
    picture.width = std::clamp(CeilToInt(size.x * detail), 2, kLargestSide);
    picture.height = std::clamp(CeilToInt(size.y * detail), 2, kLargestSide);
    picture.pixels.assign(picture.width * picture.height, paint.base().Packed());
    spot_.patchSize = size;
    spot_.blur = 1.2f / detail;
  }

  Vec2 texels() const { return {picture.width, picture.height}; }
  Vec2 UvOf(int x, int y) const { return (Vec2(x, y) + 0.5f) / texels(); }

  /// Calls `paint(first, end)` for bands of rows that together cover the picture, several at once.
  void PaintBands(const std::function<void(int first, int end)>& paint) {
    const int bands = (picture.height + kBandRows - 1) / kBandRows;
    ForEachAtOnce(bands, [&](int band) {
      paint(band * kBandRows, std::min(picture.height, (band + 1) * kBandRows));
    });
  }

  void PaintTexel(int x, int y, Vec3 position, float depth = 0) {
    // A copy for this texel, since other bands read spot_ at the same time.
    Spot spot = spot_;
    spot.position = position;
    spot.uv = UvOf(x, y);
    spot.depth = depth;
    picture.pixels[y * picture.width + x] = paint_.At(spot).Packed();
  }

  Bitmap picture;

 private:
  const Paint& paint_;
  Spot spot_;
};

/// The part of it that lies in rows [firstRow, endRow).
void PaintTriangle(Easel& easel, const Patch& patch, const std::uint32_t* corners, int firstRow,
                   int endRow) {
  const Vec2 a = patch.uvs[corners[0]];
  const Vec2 b = patch.uvs[corners[1]];
  const Vec2 c = patch.uvs[corners[2]];
  // Solves uv = a + (b - a) * x + (c - a) * y for x and y. The same two weights applied to the
  // edges in space give the position.
  const glm::mat2 toWeights = glm::inverse(glm::mat2(b - a, c - a));
  const Vec3 origin = patch.positions[corners[0]];
  const glm::mat2x3 edges(patch.positions[corners[1]] - origin,
                          patch.positions[corners[2]] - origin);
  const IVec2 first(glm::min(a, glm::min(b, c)) * easel.texels());
  // A uv of 1 would fall one texel past the end, hence the cap.
  const IVec2 last(glm::min(glm::max(a, glm::max(b, c)) * easel.texels(), easel.texels() - 1.0f));
  constexpr float kSlack = 1e-3f;
  for (int y = std::max(first.y, firstRow); y <= std::min(last.y, endRow - 1); ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 weights = toWeights * (easel.UvOf(x, y) - a);
      // The slack keeps rounding from leaving a texel on a shared edge to neither triangle.
      if (weights.x >= -kSlack && weights.y >= -kSlack && weights.x + weights.y <= 1 + kSlack) {
        easel.PaintTexel(x, y, origin + edges * weights);
      }
    }
  }
}

using Segment = std::pair<Vec2, Vec2>;

// Cuts the placed triangles with the plane at x. The segments come in no order and are not joined
// up, which is enough for DepthIn.
std::vector<Segment> SectionAt(float x, const Mesh& solid, const Mat4& placement) {
  std::vector<Vec3> points;
  for (const Vertex& vertex : solid.vertices) {
    points.emplace_back(placement * Vec4(vertex.position, 1));
  }
  std::vector<Segment> section;
  for (size_t i = 0; i < solid.indices.size(); i += 3) {
    Vec2 ends[2];
    int found = 0;
    for (size_t n = 0; n < 3; ++n) {
      const Vec3 a = points[solid.indices[i + n]];
      const Vec3 b = points[solid.indices[i + (n + 1) % 3]];
      // A corner exactly on the plane counts as below it, so a triangle has either no crossing or
      // two, and the division is never by zero.
      if ((a.x > x) != (b.x > x)) ends[found++] = Flatten(Lerp(a, b, (x - a.x) / (b.x - a.x)), 0);
    }
    // A triangle that merely touches the plane with a corner yields two equal ends.
    if (found == 2 && glm::distance(ends[0], ends[1]) > 1e-4f)
      section.emplace_back(ends[0], ends[1]);
  }
  return section;
}

/// How far a point is inside the section; negative outside it.
float DepthIn(const std::vector<Segment>& section, Vec2 point) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  for (const auto& [a, b] : section) {
    nearest = std::min(nearest, SquaredDistanceToSegment(point, a, b));
    // Counts the edges to the right of the point; an odd number means inside. Taking one end as
    // above and the other as not above counts a corner shared by two edges once.
    if ((a.y > point.y) != (b.y > point.y)) {
      inside ^= point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y);
    }
  }
  return inside ? std::sqrt(nearest) : -std::sqrt(nearest);
}

}  // namespace

Bitmap BakeSkin(const Patch& patch, const Paint& paint, float detail) {
  Easel easel(patch.size, paint, detail);
  easel.PaintBands([&](int first, int end) {
    if (!patch.plane) {
      // In the same order in every band, so that where triangles meet the last still wins.
      for (size_t i = 0; i < patch.indices.size(); i += 3) {
        PaintTriangle(easel, patch, &patch.indices[i], first, end);
      }
      return;
    }
    for (int y = first; y < end; ++y) {
      for (int x = 0; x < easel.picture.width; ++x) {
        easel.PaintTexel(x, y, *patch.plane * Vec3(easel.UvOf(x, y), 1));
      }
    }
  });
  // A member is not moved on return by itself; the pixels would be copied.
  return std::move(easel.picture);
}

Bitmap BakeInside(const Mesh& solid, const Mat4& placement, const Paint& paint, float detail) {
  const Bounds placed = solid.bounds.Transformed(placement);
  // The plane X = 0 must pass well within the solid, not just graze it. With a width of 1, a
  // centre at 0.3 is cut at 0, but one at 0.45 is cut at 0.45.
  const float cutX = std::abs(placed.center().x) < 0.4f * placed.size().x ? 0 : placed.center().x;
  const std::vector<Segment> section = SectionAt(cutX, solid, placement);
  Bounds extent;
  for (const auto& [from, to] : section) {
    extent.Include(Unflatten(from, cutX, 0));
    extent.Include(Unflatten(to, cutX, 0));
  }
  if (extent.empty()) extent = placed;

  const Vec2 size = glm::max(Flatten(extent.size(), 0), 0.001f);
  const Vec2 topLeft(extent.min.z, extent.max.y);
  // The paint is asked in the solid's own space, from before its placement, while depth is
  // measured in the placed section.
  const Mat4 toSolid = glm::inverse(placement);
  Easel easel(size, paint, detail);
  easel.PaintBands([&](int first, int end) {
    for (int y = first; y < end; ++y) {
      for (int x = 0; x < easel.picture.width; ++x) {
        // Rows run downwards but y runs upwards, hence the minus.
        const Vec2 flat = topLeft + easel.UvOf(x, y) * Vec2(size.x, -size.y);
        easel.PaintTexel(x, y, toSolid * Vec4(Unflatten(flat, cutX, 0), 1),
                         paint.usesDepth() ? DepthIn(section, flat) : 0);
      }
    }
  });
  return std::move(easel.picture);
}

}  // namespace dorvent::engine::modelling
