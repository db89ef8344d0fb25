#include "core/math/vectors.h"

#include "engine/math/random.h"
#include "engine/scene/shared.h"

namespace dorvent::core {

Vec3 WithAddZ(Vec3 v, float amount) {
  return WithZ(v, v.z + amount);
}

Vec3 Flattened(Vec3 v) {
  return WithY(v, 0);
}

Vec3 FlattenedXY(Vec3 v) {
  return WithZ(v, 0);
}

Vec3 FlattenedZY(Vec3 v) {
  return WithX(v, 0);
}

Vec2 ToVector2(Vec3 v) {
  return {v.x, v.z};
}

float DistanceFlat(Vec3 origin, Vec3 destination) {
  return glm::length(ToVector2(destination - origin));
}

Vec3 NearestPointOnAxis(Vec3 axis, Vec3 point, bool isNormalized) {
  if (!isNormalized) axis = Normalized(axis);
  return axis * glm::dot(point, axis);
}

Vec3 NearestPointOnLine(Vec3 direction, Vec3 point, Vec3 pointOnLine, bool isNormalized) {
  return pointOnLine + NearestPointOnAxis(direction, point - pointOnLine, isNormalized);
}

Vec3 RandomizeX(Vec3 v, float lateral) {
  return WithX(v, Rng().Range(-lateral, lateral));
}

Vec3 RandomDirection(Vec3 start) {
  const Vec2 onDisc = Rng().InsideUnitCircle();
  return start + Vec3(onDisc.x, start.y, onDisc.y);
}

}  // namespace dorvent::core
