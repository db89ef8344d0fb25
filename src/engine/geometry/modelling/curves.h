#pragma once

#include <vector>

#include "engine/geometry/modelling/values.h"

namespace dorvent::engine::modelling {

/// A point of an outline, a profile or a tube's path.
struct CurvePoint {
  Vec4 value;  ///< A flat curve uses x and y; a path has its radius in w.
  float source =
      0;  ///< The index of the written point that it comes from; between two, a fraction.
  bool sharp = false;
};

using Polyline = std::vector<CurvePoint>;

/// A spline through the points, with `steps` segments for each of theirs.
Polyline Smoothed(const Polyline& points, int steps, bool closed);

/// A list of [a, b] or [a, b, corner radius], or a circle, rectangle or star. `owner` is the object
/// whose "smooth" applies to a list.
Polyline ReadFlatCurve(const Json& curve, const Json& owner, bool closed, const Values& values);

std::vector<Vec2> FlatPoints(const Polyline& curve);

/// Where flat coordinates lie when seen along an axis: (z, y) for X, (x, z) for Y, (x, y) for Z.
Vec3 Unflatten(Vec2 flat, float height, int axis);
Vec2 Flatten(Vec3 point, int axis);

/// The point of the unit circle at this fraction of a turn.
Vec2 OnCircle(float turns);

}  // namespace dorvent::engine::modelling
