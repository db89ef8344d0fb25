#pragma once

#include <span>
#include <vector>

#include "engine/geometry/mesh.h"

namespace dorvent::engine {

struct PlacedMesh {
  const Mesh* mesh = nullptr;
  Mat4 transform{1};  ///< May scale unevenly or mirror.
};

/// One mesh whose n-th submesh holds the n-th submesh of every piece. Solids stay distinct, so the
/// result can be sliced.
Mesh CombineMeshes(std::span<const PlacedMesh> pieces);

/// Of a closed mesh. Space that several solids share counts once for each.
float Volume(const Mesh& mesh);

/// Whether every edge is matched by one that runs the other way between the same positions.
bool IsClosed(const Mesh& mesh);

/// At most `maxPoints` (4 or more) of the mesh's outermost positions, for a convex collider.
std::vector<Vec3> HullPoints(const Mesh& mesh, int maxPoints = 14);

/// The closed convex solid around the points, in one submesh, its normals pointing away from its
/// middle. Empty if the points hold no volume, or are more than 64.
Mesh HullMesh(std::span<const Vec3> points);

}  // namespace dorvent::engine
