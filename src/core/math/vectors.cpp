/*
 * Small vector helpers in which y is the height: flattening without named axes clears y, and flat
 * distances are measured over x and z.
 */
#include "core/math/vectors.h"

#include "engine/math/random.h"
#include "engine/scene/shared.h"

namespace dorvent::core {

Vec3 ExtensionMethods::WithAddZ(Vec3 v, float amount) {
  return WithZ(v, v.z + amount);
}

Vec3 ExtensionMethods::Flattened(Vec3 v) {
  return WithY(v, 0);
}

Vec3 ExtensionMethods::FlattenedXZ(Vec3 v) {
  return Flattened(v);
}

Vec3 ExtensionMethods::FlattenedXY(Vec3 v) {
  return WithZ(v, 0);
}

Vec3 ExtensionMethods::FlattenedZY(Vec3 v) {
  return WithX(v, 0);
}

// Takes x and z, unlike xy(): (1, 2, 3) gives (1, 3) here and (1, 2) there.
Vec2 Vectors::ToVector2(Vec3 v) {
  return {v.x, v.z};
}

Vec3 Vectors::Abs(Vec3 v) {
  return glm::abs(v);
}

Vec2 ExtensionMethods::xy(Vec3 v) {
  return Vec2(v);
}

Vec3 ExtensionMethods::LerpMe(Vec3 v, Vec3 target, float t) {
  return Lerp(v, target, t);
}

// Heights do not count: from (0, 0, 0) to (3, 9, 4) is 5.
float ExtensionMethods::DistanceFlat(Vec3 origin, Vec3 destination) {
  return glm::length(ToVector2(destination - origin));
}

// Projects the point on the line through the origin along `axis`. This needs unit length: an axis
// of length 2 passed as normalized makes the result four times too long.
Vec3 ExtensionMethods::NearestPointOnAxis(Vec3 axis, Vec3 point, bool isNormalized) {
  if (!isNormalized) axis = Normalized(axis);
  return axis * glm::dot(point, axis);
}

Vec3 ExtensionMethods::NearestPointOnLine(Vec3 direction, Vec3 point, Vec3 pointOnLine,
                                          bool isNormalized) {
  // Moves the line to the origin for the projection, and back afterwards.
  return pointOnLine + NearestPointOnAxis(direction, point - pointOnLine, isNormalized);
}

// Replaces x with a draw around 0; the old x has no influence.
Vec3 ExtensionMethods::RandomizeX(Vec3 v, float lateral) {
  return WithX(v, Rng().Range(-lateral, lateral));
}

Vec3 ExtensionMethods::RandomDirection(Vec3 start) {
  const Vec2 onDisc = Rng().InsideUnitCircle();
  return start + Vec3(onDisc.x, start.y, onDisc.y);
}

}  // namespace dorvent::core
