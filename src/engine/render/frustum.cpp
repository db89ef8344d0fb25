/*
 * Tests boxes against the six planes of a view volume; a box is rejected only when it lies wholly
 * outside one of them.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace dorvent::engine {
namespace {

/// How far the box reaches to the inner side of the plane.
float Inmost(const Vec4& plane, const Bounds& box) {
  const Vec3 normal(plane);
  // Picks the further side on each axis: for a normal.x of -2 and x from 1 to 3, max(-2, -6) gives
  // -2.
  const Vec3 reach = glm::max(normal * box.min, normal * box.max);
  return reach.x + reach.y + reach.z + plane.w;
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
  // Clip space keeps -w <= x <= w, so w + x and w - x are the inner distances; glm stores columns,
  // hence the transpose to get at the rows.
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes_[axis * 2] = rows[3] + rows[axis];
    planes_[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& box, const Mat4& matrix) const {
  // Multiplying from the left takes the plane into the box's own space, so the box stays
  // axis-aligned.
  return std::ranges::all_of(planes_,
                             [&](const Vec4& plane) { return Inmost(plane * matrix, box) >= 0; });
}

bool Frustum::TouchesSwept(const Bounds& box, Vec3 move) const {
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    const float gain = std::max(glm::dot(Vec3(plane), move), 0.0f);
    return Inmost(plane, box) + gain >= 0;
  });
}

}  // namespace dorvent::engine
