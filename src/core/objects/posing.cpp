/*
 * Replaces single coordinates, finds the ground under a point, and aims objects with cross
 * products. The aiming functions build a direction and pass it to FromToRotation, so parallel
 * inputs, whose cross product is zero, end in the identity. The result replaces the object's
 * rotation and is not added to it.
 */
#include "core/objects/posing.h"

#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "core/math/vectors.h"
#include "engine/physics/physics.h"
#include "engine/scene/shared.h"

namespace dorvent::core {
namespace {

/// The identity if either is zero.
Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  // glm::rotation expects unit vectors, and a zero vector has no direction to turn from or to.
  return from == Vec3(0) || to == Vec3(0) ? Quat() : glm::rotation(from, to);
}

}  // namespace

void Transforms::SetX(Object& object, float x) {
  object.SetPosition(WithX(object.position(), x));
}

void Transforms::SetY(Object& object, float y) {
  object.SetPosition(WithY(object.position(), y));
}

void Transforms::SetZ(Object& object, float z) {
  object.SetPosition(WithZ(object.position(), z));
}

void Transforms::SetLocalX(Object& object, float x) {
  object.SetLocalPosition(WithX(object.localPosition(), x));
}

void Transforms::SetLocalY(Object& object, float y) {
  object.SetLocalPosition(WithY(object.localPosition(), y));
}

void Transforms::SetLocalZ(Object& object, float z) {
  object.SetLocalPosition(WithZ(object.localPosition(), z));
}

Vec3 Utility::GetTerrainPosition(Vec3 position, LayerMask mask) {
  constexpr float kRayHeight = 50;
  constexpr float kRayLength = 2000;
  // The ray starts at y = 50 whatever the height of the position, and ends at y = -1950.
  const auto hit =
      Shared<Physics>().Raycast(WithY(position, kRayHeight), -kUp, kRayLength, {.layers = mask});
  return hit ? hit->point : position;
}

Quat Utility::RotateMyAxisWithThisDirection(Vec3 direction, Vec3 axis) {
  return FromToRotation(axis, glm::cross(direction, axis));
}

void Utility::MatchAxisTODirection(Object& object, Vec3 axis, Vec3 direction) {
  Vec3 fixed;
  // Only a component of exactly 1 or -1 counts, and its sign carries over: (0, -1, 0) gives
  // -kRight.
  if (std::abs(axis.x) == 1) fixed = kUp * axis.x;
  if (std::abs(axis.y) == 1) fixed = kRight * axis.y;
  if (std::abs(axis.z) == 1) fixed = kUp * axis.z;
  // The double cross product strips from the direction its part along fixed: with fixed (0, 1, 0),
  // (1, 2, 3) becomes (1, 0, 3).
  object.SetRotation(FromToRotation(kUp, glm::cross(fixed, glm::cross(direction, fixed))));
}

void Utility::DirectROtation(Object& object, Vec3 target, Vec3 crossAxis, Vec3 axis) {
  const Vec3 normal = glm::cross(target - object.position(), object.forward());
  object.SetRotation(FromToRotation(axis, glm::cross(crossAxis, normal)));
}

}  // namespace dorvent::core
