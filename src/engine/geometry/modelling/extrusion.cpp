#include "engine/geometry/modelling/extrusion.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/modelling/curves.h"
#include "engine/geometry/triangulate.h"

namespace dorvent::engine::modelling {
namespace {

constexpr float kGroundThickness = 0.08f;  ///< What is left of the depth along a cutting edge.
constexpr float kBladeCreaseAngle = 8;

/// The stretch of an outline, between two of its written points, that is ground sharp.
struct CuttingEdge {
  float from = 0;
  float to = -1;
  float width = 0;

  bool Holds(const CurvePoint& point) const { return point.source >= from && point.source <= to; }
};

struct Profile {
  float halfDepth = 0;
  float bevel = 0;
  int steps = 1;
  int axis = 2;
};

/// An edge of an outline, moved to its left.
struct InsetEdge {
  size_t firstCorner = 0;
  Vec2 start;
  Vec2 end;

  Vec2 direction() const { return end - start; }
};

Vec2 Meeting(const InsetEdge& before, const InsetEdge& after) {
  const Vec2 a = glm::normalize(before.direction());
  const Vec2 b = glm::normalize(after.direction());
  const float sine = a.x * b.y - a.y * b.x;
  // Edges that are nearly in line but moved by different amounts would meet far away.
  if (std::abs(sine) < (glm::dot(a, b) > 0 ? 0.3f : 0.02f))
    return (before.end + after.start) / 2.0f;
  const Vec2 gap = after.start - before.end;
  return before.end + a * ((gap.x * b.y - gap.y * b.x) / sine);
}

/// Moves each edge to its left by its own distance. An edge that is squeezed out, as at a tight
/// corner, shrinks to a point instead of turning over.
Polygon Inset(const Polygon& outline, const std::vector<float>& distances) {
  std::vector<InsetEdge> edges;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 end = outline[(i + 1) % outline.size()];
    const Vec2 along = glm::normalize(end - outline[i]);
    const Vec2 shift = Vec2(-along.y, along.x) * distances[i];
    edges.push_back({i, outline[i] + shift, end + shift});
  }
  const auto startOf = [&](size_t i) {
    return Meeting(edges[(i + edges.size() - 1) % edges.size()], edges[i % edges.size()]);
  };
  for (size_t i = 0; i < edges.size() && edges.size() > 3;) {
    const bool turnedOver = glm::dot(startOf(i + 1) - startOf(i), edges[i].direction()) < 0;
    if (turnedOver) edges.erase(edges.begin() + i);
    i = turnedOver ? 0 : i + 1;
  }

  Polygon inset;
  for (size_t corner = 0, next = 0; corner < outline.size(); ++corner) {
    if (next < edges.size() && edges[next].firstCorner < corner) ++next;
    inset.push_back(startOf(next));
  }
  return inset;
}

/// The loops of one wall, from the back face to the front one. The material is on the curve's left.
std::vector<Loop> WallLoops(const Polyline& curve, const Profile& profile, CuttingEdge edge) {
  std::vector<float> widths;
  for (size_t i = 0; i < curve.size(); ++i) {
    const bool ground = edge.Holds(curve[i]) && edge.Holds(curve[(i + 1) % curve.size()]);
    widths.push_back(ground ? edge.width : profile.bevel);
  }
  const Polygon outline = FlatPoints(curve);
  const Polygon face = Inset(outline, widths);

  const bool bevelled = profile.bevel > 0 || edge.width > 0;
  const int steps = bevelled ? profile.steps : 0;
  std::vector<Loop> loops(2 * (steps + 1));
  for (size_t i = 0; i < curve.size(); ++i) {
    const bool ground = edge.Holds(curve[i]);
    const float rim =
        ground ? profile.halfDepth * kGroundThickness : profile.halfDepth - profile.bevel;
    for (int step = 0; step <= steps; ++step) {
      const float t = bevelled ? static_cast<float>(step) / steps : 0;
      const Vec2 arc = ground ? Vec2(1 - t, t) : OnCircle(t / 4);
      const Vec2 flat = glm::mix(face[i], outline[i], arc.x);
      const float height = glm::mix(rim, profile.halfDepth, arc.y);
      loops[steps - step].push_back(Unflatten(flat, -height, profile.axis));
      loops[steps + 1 + step].push_back(Unflatten(flat, height, profile.axis));
    }
  }
  return loops;
}

}  // namespace

Surface ReadExtrusion(const Json& solid, const Values& values) {
  Profile profile{.halfDepth = values.Positive(solid["depth"]) / 2,
                  .steps = values.Count(solid, "steps", 1, 1),
                  .axis = ReadAxis(solid, "axis", 2)};
  profile.bevel = std::clamp(values.Number(solid, "bevel", 0), 0.0f, profile.halfDepth);

  Surface surface;
  std::vector<Loop> back;
  std::vector<Loop> front;
  const auto addWall = [&](const Json& description, bool hole, CuttingEdge edge) {
    Polyline curve = ReadFlatCurve(description, solid, true, values);
    if ((SignedArea(FlatPoints(curve)) < 0) != hole) std::ranges::reverse(curve);
    const std::vector<Loop> loops = WallLoops(curve, profile, edge);
    surface.patches.push_back(Loft(loops));
    back.push_back(Reversed(loops.front()));
    front.push_back(loops.back());
  };

  CuttingEdge cuttingEdge;
  if (const Json* edge = solid.Find("edge")) {
    edge->AllowOnly({"from", "to", "width"});
    cuttingEdge = {values.Number((*edge)["from"]), values.Number((*edge)["to"]),
                   values.Positive((*edge)["width"])};
    surface.creaseAngle = kBladeCreaseAngle;
  }
  addWall(solid["extrude"], false, cuttingEdge);
  if (const Json* holes = solid.Find("holes")) {
    for (const Json& hole : holes->items()) {
      addWall(hole, true, {});
    }
  }
  surface.patches.push_back(Cap(std::move(back)));
  surface.patches.push_back(Cap(std::move(front)));
  return surface;
}

}  // namespace dorvent::engine::modelling
