#pragma once

#include "engine/math/math.h"

namespace dorvent::core {

inline namespace Vectors {

/// (x, z): the point as seen from above.
Vec2 ToVector2(Vec3 v);
Vec3 Abs(Vec3 v);

}  // namespace Vectors

inline namespace ExtensionMethods {

inline const Vec3 ONE{1, 1, 1};

// Copies with one component replaced, or added to. Those of x and y take a Vec2 or a Vec3.

template <class Vector>
Vector WithX(Vector v, float x) {
  v.x = x;
  return v;
}

template <class Vector>
Vector WithY(Vector v, float y) {
  v.y = y;
  return v;
}

template <class Vector>
Vec3 WithZ(Vector v, float z) {
  return {v.x, v.y, z};
}

template <class Vector>
Vector WithAddX(Vector v, float amount) {
  return WithX(v, v.x + amount);
}

template <class Vector>
Vector WithAddY(Vector v, float amount) {
  return WithY(v, v.y + amount);
}

Vec3 WithAddZ(Vec3 v, float amount);

/// On the ground plane.
Vec3 Flattened(Vec3 v);
Vec3 FlattenedXZ(Vec3 v);
Vec3 FlattenedXY(Vec3 v);
Vec3 FlattenedZY(Vec3 v);
Vec2 xy(Vec3 v);
float DistanceFlat(Vec3 origin, Vec3 destination);

/// `t` is clamped to [0, 1].
Vec3 LerpMe(Vec3 v, Vec3 target, float t);

/// On the line through the origin along `axis`.
Vec3 NearestPointOnAxis(Vec3 axis, Vec3 point, bool isNormalized = false);
Vec3 NearestPointOnLine(Vec3 direction, Vec3 point, Vec3 pointOnLine, bool isNormalized = false);

/// With x drawn anew from [-lateral, lateral].
Vec3 RandomizeX(Vec3 v, float lateral);
/// A point within one unit of `start` as seen from above, at twice its height.
Vec3 RandomDirection(Vec3 start);

}  // namespace ExtensionMethods

}  // namespace dorvent::core
