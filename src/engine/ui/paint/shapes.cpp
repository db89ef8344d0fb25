/*
 * Turns rounded boxes, strokes, arcs and rays into triangles for a Sketch, with soft edges made
 * from vertex alpha alone. Boxes and arcs first become an Outline whose points know which way to
 * move as the shape grows; Bands then copies it at several offsets, joins neighbouring copies and
 * hands the result to the sketch. Rays build their few triangles directly. Rim widths and step
 * counts come from sketch.pixel(), so the sketch's transform has to be set before a shape is
 * drawn.
 */
#include "engine/ui/paint/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/paint/sketch.h"

namespace dorvent::engine::ui {
namespace {

/// A point of an outline, and the way it moves as the outline grows by one unit.
struct EdgePoint {
  Vec2 position;
  Vec2 outward;
};
using Outline = std::vector<EdgePoint>;

Vec2 Direction(float radians) {
  return {std::cos(radians), std::sin(radians)};
}

/// Enough steps for the chords to stay within a tenth of a pixel of the arc.
int StepsFor(float radians, float radius, float pixel) {
  // A chord over an angle t strays about radius * t * t / 8 from its arc, and a tenth of a pixel
  // there gives t = sqrt(0.8 * pixel / radius). A quarter circle of radius 20 at pixel 1 gives
  // 1.57 * 5 = 7.85, so 8 steps. The lower bound of 1 matters because callers divide by the
  // result.
  const float steps = std::abs(radians) * std::sqrt(std::max(radius, 0.0f) / (0.8f * pixel));
  return std::clamp(CeilToInt(steps), 1, 96);
}

// `growth` refines the arcs for a loop that will be pushed out that far; the points themselves
// stay on the box. The corners run anticlockwise from the top right, whose arc covers 0 to 90
// degrees.
Outline OutlineOf(const RoundedBox& box, float pixel, float growth = 0) {
  const Vec2 size = box.area.size();
  // Larger radii would make neighbouring arcs cross: on a box of 100 by 40 a radius of 30 becomes
  // 20.
  const Vec4 radii = glm::min(box.radii, Vec4(std::min(size.x, size.y) / 2));
  const std::pair<Vec2, float> corners[] = {{kTopRight, radii[1]},
                                            {kTopLeft, radii[0]},
                                            {kBottomLeft, radii[3]},
                                            {kBottomRight, radii[2]}};
  Outline outline;
  float start = 0;
  for (const auto& [corner, radius] : corners) {
    const Vec2 diagonal = corner * 2.0f - 1.0f;
    // A sharp corner is one point that moves along the whole diagonal, (1, 1) at the top right. An
    // offset of 2 shifts it 2 right and 2 up, so both sides move by 2 and the corner stays square.
    if (radius < pixel / 2) {
      outline.push_back({box.area.At(corner), diagonal});
    } else {
      const Vec2 center = box.area.At(corner) - diagonal * radius;
      const int steps = StepsFor(kPi / 2, radius + growth, pixel);
      for (int step = 0; step <= steps; ++step) {
        const Vec2 outward = Direction(start + kPi / 2 * step / steps);
        outline.push_back({center + outward * radius, outward});
      }
    }
    start += kPi / 2;
  }
  return outline;
}

/// Copies of one outline at several distances, joined into bands.
class Bands final {
 public:
  explicit Bands(Outline outline) : outline_(std::move(outline)) {}

  template <class ColorAt>
  void AddLoop(float offset, float opacity, ColorAt colorAt) {
    const auto first = static_cast<std::uint32_t>(points_.size());
    for (const EdgePoint& point : outline_) {
      // The colour is taken at the unshifted point, so the rim does not carry a gradient past its
      // ends.
      const Color color = colorAt(point.position);
      points_.push_back(
          {point.position + point.outward * offset, color.WithAlpha(color.a * opacity)});
    }
    // Every loop adds count() points, so an index less count() is the same outline point one loop
    // earlier. The first loop has nothing to join and adds points alone.
    for (std::uint32_t i = 0; first > 0 && i < count(); ++i) {
      const std::uint32_t outer = first + i;
      const std::uint32_t next = first + (i + 1) % count();
      indices_.insert(indices_.end(),
                      {outer - count(), outer, next, outer - count(), next, next - count()});
    }
  }

  /// Joins each point of the first loop to the one opposite, which fills convex shapes and arcs.
  void FillInside() {
    // Works inward from both ends of the loop. Six points give (0, 1, 5), (1, 4, 5), (1, 2, 4) and
    // (2, 3, 4); the test on the second triangle skips it once the two ends would share a point.
    for (std::uint32_t low = 0, high = count() - 1; low + 1 < high; ++low, --high) {
      indices_.insert(indices_.end(), {low, low + 1, high});
      if (low + 2 < high) indices_.insert(indices_.end(), {low + 1, high - 1, high});
    }
  }

  void AddTo(Sketch& sketch) const { sketch.AddTriangles({}, points_, indices_); }

 private:
  std::uint32_t count() const { return static_cast<std::uint32_t>(outline_.size()); }

  Outline outline_;
  std::vector<Sketch::Point> points_;
  std::vector<std::uint32_t> indices_;
};

template <class ColorAt>
void FillOutline(Sketch& sketch, Outline outline, float thickness, ColorAt colorAt) {
  // The fade straddles the true edge, half a pixel to either side. A shape thinner than a pixel
  // gets a narrower rim, so that the inner loop does not cross itself.
  const float rim = std::min(sketch.pixel(), thickness) / 2;
  Bands bands(std::move(outline));
  // The opaque inner loop has to come first, because FillInside fills whichever loop was added
  // first.
  bands.AddLoop(-rim, 1, colorAt);
  bands.AddLoop(rim, 0, colorAt);
  bands.FillInside();
  bands.AddTo(sketch);
}

}  // namespace

std::vector<Vec2> RoundedBox::Polygon(float pixel) const {
  std::vector<Vec2> polygon;
  for (const EdgePoint& point : OutlineOf(*this, pixel)) {
    polygon.push_back(point.position);
  }
  return polygon;
}

void FillBox(Sketch& sketch, const RoundedBox& box, Color top, Color bottom) {
  if (box.area.empty() || (top.a <= 0 && bottom.a <= 0)) return;
  const Vec2 size = box.area.size();
  FillOutline(sketch, OutlineOf(box, sketch.pixel()), std::min(size.x, size.y),
              [&](Vec2 point) { return Lerp(bottom, top, (point.y - box.area.min.y) / size.y); });
}

void FillLip(Sketch& sketch, const RoundedBox& box, float height, Color color) {
  const Area face = Margins(0, 0, 0, height).Inside(box.area);
  if (face.empty()) return;
  const Vec4 radii = glm::min(box.radii, Vec4(std::min(face.size().x, face.size().y) / 2));
  // The height at which the bottom corners of the copy end; above it the copy hides the box. With
  // a `height` of 8 and bottom radii of 20 this is 28 above the bottom of the box. The clip is
  // wider than the box by `height`, which leaves room for the soft rim.
  const float top = face.min.y + std::max({radii.z, radii.w, sketch.pixel()});
  // Only the lower part is drawn, so that a large panel is not filled twice.
  sketch.PushClip(RoundedBox{{box.area.min - height, {box.area.max.x + height, top}}}.Polygon(1));
  FillBox(sketch, {box.area, radii}, color, color);
  sketch.PopClip();
}

void StrokeBox(Sketch& sketch, const RoundedBox& box, float width, Color color) {
  if (box.area.empty() || width == 0 || color.a <= 0) return;
  // The box's edge is at offset 0. A width of 4 spans 0 to 4 and one of -4 spans -4 to 0; at pixel
  // 1 the first gives loops at -0.5, 0.5, 3.5 and 4.5.
  const float inner = std::min(width, 0.0f);
  const float outer = std::max(width, 0.0f);
  const float rim = std::min(sketch.pixel(), outer - inner) / 2;
  const auto plain = [&](Vec2) { return color; };
  Bands bands(OutlineOf(box, sketch.pixel(), outer));
  bands.AddLoop(inner - rim, 0, plain);
  bands.AddLoop(inner + rim, 1, plain);
  bands.AddLoop(outer - rim, 1, plain);
  bands.AddLoop(outer + rim, 0, plain);
  // Without FillInside the middle stays open.
  bands.AddTo(sketch);
}

void FillArc(Sketch& sketch, Vec2 center, float radius, float thickness, float sweep, Color color) {
  if (sweep == 0) return;
  // A full turn has no ends to round, so it is a closed stroke along the inside of a circle of
  // `radius`.
  if (std::abs(sweep) >= 360) {
    StrokeBox(sketch, {Area::Around(center, Vec2(2 * radius)), Vec4(radius)}, -thickness, color);
    return;
  }
  const float half = thickness / 2;
  const float middle = radius - half;
  const float turn = glm::radians(std::abs(sweep));
  // Angles grow anticlockwise from the right, and the top is at 90 degrees. A sweep of 90 runs
  // from 0 to 90 and one of -90 from 90 to 180.
  const float from = sweep > 0 ? kPi / 2 - turn : kPi / 2;
  const float to = from + turn;
  const int capSteps = StepsFor(kPi / 2, half, sketch.pixel());
  const int steps = StepsFor(turn, radius, sketch.pixel());

  // The two sides run from tip to tip with as many points each, as FillInside needs.
  const auto side = [&](float sign) {
    Outline points;
    const auto add = [&](float along, float bend) {
      // `sign` picks the outer or the inner side. At a bend of a quarter turn both signs give the
      // same direction along the arc, so the two sides meet at the tips.
      const Vec2 outward = Direction(along + sign * bend) * sign;
      points.push_back({center + Direction(along) * middle + outward * half, outward});
    };
    for (int step = capSteps; step > 0; --step) {
      add(from, -kPi / 2 * step / capSteps);
    }
    for (int step = 0; step <= steps; ++step) {
      add(from + turn * step / steps, 0);
    }
    for (int step = 1; step <= capSteps; ++step) {
      add(to, kPi / 2 * step / capSteps);
    }
    return points;
  };
  Outline outline = side(1);
  const Outline inside = side(-1);
  // The inner side is added backwards, which closes the outline and puts the point opposite number
  // i at number i from the end. FillInside pairs them just so, and its triangles run across the
  // band and not across the hole.
  outline.insert(outline.end(), inside.rbegin(), inside.rend());
  FillOutline(sketch, std::move(outline), thickness, [&](Vec2) { return color; });
}

void FillRays(Sketch& sketch, Vec2 center, float radius, int count, Color color) {
  static constexpr float kSolidShare = 0.55f;
  static constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 1, 5,
                                               2, 2, 5, 6, 2, 6, 3, 3, 6, 4};
  const Color clear = color.WithAlpha(0);
  const float solid = radius * kSolidShare;
  // An angle worth 1.5 pixels at the distance `solid`, by which the sides of a beam fade.
  const float rim = 1.5f * sketch.pixel() / solid;
  for (int ray = 0; ray < count; ++ray) {
    const float from = 2 * kPi * ray / count;
    // A beam takes half of its share of the circle: 12 beams start 30 degrees apart and are 15
    // wide.
    const float to = from + kPi / count;
    const Sketch::Point points[] = {{center, color},
                                    {center + Direction(from - rim) * solid, clear},
                                    {center + Direction(from + rim) * solid, color},
                                    {center + Direction(to - rim) * solid, color},
                                    {center + Direction(to + rim) * solid, clear},
                                    {center + Direction(from) * radius, clear},
                                    {center + Direction(to) * radius, clear}};
    sketch.AddTriangles({}, points, kIndices);
  }
}

}  // namespace dorvent::engine::ui
