#pragma once

#include <deque>
#include <vector>

#include "engine/geometry/mesh.h"

namespace dorvent::gameplay {

/// Remembers the recent cuts of a level. The knife never leaves its plane, so all the planks of a
/// stack are cut alike, and share their halves' meshes. It goes with its level: halves kept into
/// the next one would be of no use there, and would split the heap that the next level fills.
class SliceCache final {
 public:
  struct Half {
    MeshPtr mesh;
    std::vector<Vec3> hull;
    float side = 0;  ///< 1 where the plane's normal points, -1 behind it.
    /// The hull as a mesh, which casts the half's shadow while it is out of sight. Null where it
    /// would be no simpler.
    MeshPtr shadowStandIn;
  };

  /// The plane is in the mesh's space. If it misses, the one piece is the whole mesh.
  std::vector<Half> Slice(const MeshPtr& mesh, Vec3 point, Vec3 normal);

 private:
  struct Entry {
    MeshPtr mesh;
    Vec4 plane;  ///< The unit normal, and the distance from the origin along it.
    std::vector<Half> halves;
  };

  std::deque<Entry> entries_;  ///< Newest first.
};

}  // namespace dorvent::gameplay
