#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace dorvent::engine {

using Polygon = std::vector<Vec2>;

/// Positive for a loop that turns from +X toward +Y.
float SignedArea(std::span<const Vec2> loop);
bool Encloses(std::span<const Vec2> loop, Vec2 point);

/// Inline, because baking calls it for every texel and edge.
inline float SquaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 edge = to - from;
  const float along =
      Clamp01(glm::dot(point - from, edge) / std::max(glm::dot(edge, edge), 1e-20f));
  const Vec2 offset = point - from - edge * along;
  return glm::dot(offset, offset);
}

/// Fills loops of positive area, leaving open the loops of negative area inside them. Indices count
/// through the points of all the loops in turn. However degenerate or tangled the loops are, each
/// of their edges ends up in a triangle, in its own direction, so a mesh capped this way is closed.
std::vector<std::uint32_t> Triangulate(std::span<const Polygon> loops);

}  // namespace dorvent::engine
