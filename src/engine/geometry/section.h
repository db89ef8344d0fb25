#pragma once

#include <tuple>
#include <vector>

#include "engine/math/math.h"

namespace dorvent::engine {

/// Orders positions, so that equal ones can be found by sorting.
inline std::tuple<float, float, float> PositionKey(Vec3 position) {
  return {position.x, position.y, position.z};
}

/// Flat coordinates on a cutting plane, the same whichever way its normal points. On a plane across
/// X they are (z, y).
struct SectionAxes {
  explicit SectionAxes(Vec3 unitNormal);

  Vec2 Flatten(Vec3 point) const { return {glm::dot(point, across), glm::dot(point, up)}; }

  Vec3 across;
  Vec3 up;
};

/// Where a plane passes through one triangle.
struct SectionEdge {
  Vec3 from;
  Vec3 to;
};

/// Joins edges end to start into loops, each given by its edges' starts.
std::vector<std::vector<Vec3>> ChainLoops(std::vector<SectionEdge> edges);

}  // namespace dorvent::engine
