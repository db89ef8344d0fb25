#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry/mesh.h"

namespace dorvent::engine::modelling {

using Loop = std::vector<Vec3>;

/// A piece of a solid's skin that unrolls into one rectangle of texture.
struct Patch {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;  ///< From 0 to 1 across the rectangle.
  std::vector<std::uint32_t> indices;
  Vec2 size;  ///< Of the rectangle, in units.
  /// For a flat patch, whose triangles may not fill the rectangle: turns (u, v, 1) into a position.
  std::optional<glm::mat3> plane;
};

/// The closed skin of one solid.
struct Surface {
  std::vector<Patch> patches;
  float creaseAngle = 50;  ///< Faces that meet at more degrees than this keep a hard edge.
};

/// Stretches a skin over loops of equal length. It closes with Cap(Reversed(first)) and Cap(last).
Patch Loft(std::span<const Loop> loops);
/// Fills a flat outline, whose holes follow it and run the other way.
Patch Cap(std::vector<Loop> loops);
Loop Reversed(Loop loop);

/// Turns the surface the right way out.
void FaceOutward(Surface& surface);

struct ShadedSurface {
  Mesh mesh;  ///< With each patch's own texture coordinates, and no submeshes yet.
  std::vector<std::uint16_t> patchOfVertex;
};

/// Joins the patches and gives them normals.
ShadedSurface Shade(const Surface& surface);

}  // namespace dorvent::engine::modelling
