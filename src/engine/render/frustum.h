#pragma once

#include <array>

#include "engine/math/math.h"

namespace dorvent::engine {

/// The space that a projection can see.
class Frustum final {
 public:
  explicit Frustum(const Mat4& viewProjection);

  /// Whether the box, placed by `matrix`, may reach inside. Never wrongly false.
  bool Touches(const Bounds& box, const Mat4& matrix) const;
  /// The same for a box in world space, anywhere along a straight move.
  bool TouchesSwept(const Bounds& box, Vec3 move) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace dorvent::engine
