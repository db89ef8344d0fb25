/*
 * Collects shapes as clip-space triangles, cuts them to the active clip polygons and sorts them
 * into batches by paint. AddTriangles is the way in for all geometry: it transforms and tones the
 * points, drops what cannot be seen, picks a batch and clips what crosses an edge. Transform, tone
 * and clips are state that applies to later calls and leaves earlier triangles alone. Batches hold
 * indices into one shared vertex list and are meant to be drawn in order.
 */
#include "engine/ui/paint/sketch.h"

#include <algorithm>
#include <array>

namespace dorvent::engine::ui {
namespace {

const Area kView{{-1, -1}, {1, 1}};
// Inside out, so that the first spot merged by Cover replaces both of its corners.
const Area kNothing{Vec2(1e30f), Vec2(-1e30f)};

float Side(Vec3 plane, Vec4 position) {
  return glm::dot(plane, Vec3(position.x, position.y, position.w));
}

void Cover(Area& covered, Vec4 position) {
  // A point behind the eye has no place on the screen: its triangles may reach anywhere.
  const Area spot = position.w > 0 ? Area::Around(Vec2(position) / position.w, {}) : kView;
  covered = {glm::min(covered.min, spot.min), glm::max(covered.max, spot.max)};
}

// Mixing before the division by w keeps texture and colour right in perspective.
SketchVertex Between(const SketchVertex& a, const SketchVertex& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::mix(a.texture, b.texture, t),
          glm::mix(a.color, b.color, t)};
}

}  // namespace

void Sketch::SetTransform(const Mat4& localToClip) {
  transform_ = localToClip;
  const Vec4 origin = localToClip[3];
  const auto pixelsAlong = [&](Vec4 axis) {
    // The slope of x / w and y / w at the local origin, by the quotient rule. Clip space is 2
    // wide, hence the half below. In perspective the pixel size holds exactly at the origin alone.
    const Vec2 slope = (Vec2(axis) * origin.w - Vec2(origin) * axis.w) / (origin.w * origin.w);
    return glm::length(slope * viewport_) / 2;
  };
  const float pixelsPerUnit = (pixelsAlong(localToClip[0]) + pixelsAlong(localToClip[1])) / 2;
  // A transform seen edge-on or scaled to nothing gives a huge pixel instead of a division by
  // zero.
  pixel_ = pixelsPerUnit > 1e-6f ? 1 / pixelsPerUnit : 1e6f;
}

bool Sketch::IsInView(const Area& area) const {
  Area covered = kNothing;
  bool inFront = false;
  for (Vec2 corner : {kBottomLeft, kBottomRight, kTopRight, kTopLeft}) {
    const Vec4 position = ToClip(area.At(corner));
    inFront = inFront || position.w > 0;
    Cover(covered, position);
  }
  // Corners behind the eye count as covering the whole view, so an area entirely behind it has to
  // be ruled out by `inFront`.
  return inFront && !covered.Intersection(kView).empty();
}

void Sketch::SetTone(float alpha, bool greyed) {
  alpha_ = alpha;
  greyed_ = greyed;
}

void Sketch::PushClip(std::span<const Vec2> polygon) {
  // Planes of outer clips stay in the list, so nested clips intersect. They are kept in clip
  // space, and a later SetTransform does not move them.
  clipStarts_.push_back(planes_.size());
  Vec2 middle;
  for (Vec2 point : polygon) {
    middle += point / static_cast<float>(polygon.size());
  }
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 next = polygon[(i + 1) % polygon.size()];
    // An edge this short has no dependable direction.
    if (glm::distance(polygon[i], next) < pixel_ / 8) continue;
    const Vec4 from = ToClip(polygon[i]);
    const Vec4 to = ToClip(next);
    // In double precision, because the two ends of a short edge nearly cancel.
    const Vec3 plane = glm::cross(glm::dvec3(from.x, from.y, from.w), glm::dvec3(to.x, to.y, to.w));
    // The polygon's middle settles which side is inside, so the points may run either way round.
    planes_.push_back(Side(plane, ToClip(middle)) < 0 ? -plane : plane);
  }
  const bool hasArea = planes_.size() >= clipStarts_.back() + 3;
  // Fewer than three edges enclose nothing. This plane gives -w, which is negative for everything
  // in front of the eye, so all of it is hidden until PopClip.
  if (!hasArea) planes_.emplace_back(0, 0, -1);
}

void Sketch::PopClip() {
  planes_.resize(clipStarts_.back());
  clipStarts_.pop_back();
}

void Sketch::AddTriangles(const Paint& paint, std::span<const Point> points,
                          std::span<const std::uint32_t> indices) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  Area covered = kNothing;
  for (const Point& point : points) {
    vertices_.push_back({ToClip(point.position), point.texture, Toned(point.color)});
    Cover(covered, vertices_.back().position);
  }

  bool visible = !covered.Intersection(kView).empty();
  std::vector<Vec3> cutting;
  // Having all points outside one plane hides the shape; planes with no point outside need no
  // cutting.
  for (Vec3 plane : planes_) {
    const auto outside =
        std::count_if(vertices_.begin() + first, vertices_.end(),
                      [&](auto& vertex) { return Side(plane, vertex.position) < 0; });
    if (outside == std::ssize(points)) visible = false;
    if (outside > 0) cutting.push_back(plane);
  }
  if (!visible) {
    // Takes the points back before a batch is chosen, so a hidden shape neither opens a batch nor
    // blocks later merging.
    vertices_.resize(first);
    return;
  }

  Batch& batch = BatchFor(paint, covered);
  if (cutting.empty()) {
    for (std::uint32_t index : indices) {
      batch.indices.push_back(first + index);
    }
    return;
  }
  // Clipping appends to vertices_, so the uncut points are copied out and their places reused.
  const std::vector<SketchVertex> whole(vertices_.begin() + first, vertices_.end());
  vertices_.resize(first);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    polygon_.assign({whole[indices[i]], whole[indices[i + 1]], whole[indices[i + 2]]});
    AddClippedPolygon(cutting, batch);
  }
}

void Sketch::AddQuad(const Paint& paint, const Area& area, const Area& texels, Color color,
                     QuadShading shading) {
  const auto corner = [&](Vec2 at) {
    return Point{area.At(at), color, Vec4(texels.At(at), shading.edge, shading.sharpness)};
  };
  const std::array points{corner(kBottomLeft), corner(kBottomRight), corner(kTopRight),
                          corner(kTopLeft)};
  static constexpr std::array<std::uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
  AddTriangles(paint, points, kIndices);
}

Vec4 Sketch::ToClip(Vec2 point) const {
  // Points lie in the local plane z = 0, so the third column has no part.
  return transform_[0] * point.x + transform_[1] * point.y + transform_[3];
}

Vec4 Sketch::Toned(Color color) const {
  Vec3 rgb(color.r, color.g, color.b);
  if (greyed_) {
    // A cool, light grey that keeps white white and outlines darker than what they surround.
    const float brightness = Clamp01(glm::dot(rgb, Vec3(0.3f, 0.55f, 0.15f)));
    rgb = glm::mix(Vec3(0.3f, 0.35f, 0.5f), Vec3(1), std::pow(brightness, 1.6f));
  }
  return Vec4(rgb, Clamp01(color.a * alpha_));
}

Sketch::Batch& Sketch::BatchFor(const Paint& paint, const Area& covered) {
  // Searches from the newest batch back. Joining an older batch draws the shape beneath everything
  // after it, so the search ends at the first batch of another paint that it overlaps.
  for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
    if (batch->paint == paint) {
      batch->covered.push_back(covered);
      return *batch;
    }
    const auto overlaps = [&](const Area& other) { return !other.Intersection(covered).empty(); };
    if (std::ranges::any_of(batch->covered, overlaps)) break;
  }
  return batches_.emplace_back(Batch{paint, {}, {covered}});
}

void Sketch::AddClippedPolygon(std::span<const Vec3> planes, Batch& batch) {
  // Cuts the triangle in polygon_ by one plane after another, each working on what the last one
  // left.
  for (Vec3 plane : planes) {
    kept_.clear();
    for (std::size_t i = 0; i < polygon_.size(); ++i) {
      const SketchVertex& from = polygon_[i];
      const SketchVertex& to = polygon_[(i + 1) % polygon_.size()];
      const float fromSide = Side(plane, from.position);
      const float toSide = Side(plane, to.position);
      if (fromSide >= 0) kept_.push_back(from);
      if ((fromSide >= 0) != (toSide >= 0)) {
        // Distances of 3 and -1 put the cut at 3 / 4 of the way. The signs differ here, so the
        // divisor is not zero.
        kept_.push_back(Between(from, to, fromSide / (fromSide - toSide)));
      }
    }
    polygon_.swap(kept_);
  }
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), polygon_.begin(), polygon_.end());
  // The rest is convex and is filled as a fan: five corners give three triangles, and an empty
  // rest gives none.
  for (std::uint32_t i = 2; i < polygon_.size(); ++i) {
    batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
  }
}

}  // namespace dorvent::engine::ui
