#pragma once

#include <optional>

#include "engine/geometry/mesh.h"

namespace dorvent::engine {

/// The pieces of a cut mesh, in the space of the original. Each has the original's submeshes, some
/// perhaps empty, and then one more for the cut faces, to be drawn with the cap material.
struct Halves {
  Mesh front;  ///< On the side that the plane's normal points to.
  Mesh back;
};

/// Cuts a closed mesh into closed halves, which can be cut again. The plane is in the mesh's own
/// space and its normal may have any length. Nothing if the plane misses or only grazes the mesh.
/// Where solids with different insides overlap, the later one stands out of the cut by a hair.
std::optional<Halves> Slice(const Mesh& mesh, Vec3 planePoint, Vec3 planeNormal);

}  // namespace dorvent::engine
