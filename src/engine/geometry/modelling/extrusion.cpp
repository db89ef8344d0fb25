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

/// How far a corner moves when the edges before and after it move to their left.
Vec2 CornerInset(Vec2 before, Vec2 after, float beforeInset, float afterInset) {
  const Vec2 a = glm::normalize(Vec2(-before.y, before.x));
  const Vec2 b = glm::normalize(Vec2(-after.y, after.x));
  const float sine = a.x * b.y - a.y * b.x;
  if (std::abs(sine) < 0.3f) {
    return (a + b) * (std::max(beforeInset, afterInset) / std::max(1 + glm::dot(a, b), 0.1f));
  }
  return Vec2(beforeInset * b.y - afterInset * a.y, afterInset * a.x - beforeInset * b.x) / sine;
}

/// The loops of one wall, from the back face to the front one. The material is on the curve's left.
std::vector<Loop> WallLoops(const Polyline& curve, const Profile& profile, CuttingEdge edge) {
  const bool bevelled = profile.bevel > 0 || edge.width > 0;
  const int steps = bevelled ? profile.steps : 0;
  std::vector<Loop> loops(2 * (steps + 1));
  for (size_t i = 0; i < curve.size(); ++i) {
    const CurvePoint& before = curve[(i + curve.size() - 1) % curve.size()];
    const CurvePoint& after = curve[(i + 1) % curve.size()];
    const Vec2 point = curve[i].value;
    const bool ground = edge.Holds(curve[i]);
    const auto widthToward = [&](const CurvePoint& other) {
      return ground && edge.Holds(other) ? edge.width : profile.bevel;
    };
    const Vec2 inset = CornerInset(point - Vec2(before.value), Vec2(after.value) - point,
                                   widthToward(before), widthToward(after));
    const float rim =
        ground ? profile.halfDepth * kGroundThickness : profile.halfDepth - profile.bevel;

    for (int step = 0; step <= steps; ++step) {
      const float t = bevelled ? static_cast<float>(step) / steps : 0;
      const Vec2 arc = ground ? Vec2(1 - t, t) : OnCircle(t / 4);
      const Vec2 flat = point + inset * (1 - arc.x);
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
