/*
 * Reads flat curves from JSON and refines them into the point lists that shapes are built from.
 * ReadFlatCurve takes a figure or a list of points, rejects repeated points, then either rounds
 * the corners or runs a spline through them. Until that choice is made, a corner's radius travels
 * in z. New points keep track of the written point they come from, so that a stretch of the curve
 * can still be found by index afterwards.
 */
#include "engine/geometry/modelling/curves.h"

#include <algorithm>
#include <cmath>

namespace dorvent::engine::modelling {
namespace {

// About 33 degrees, so a right-angled corner gets three segments.
constexpr float kCornerStep = kPi / 5.5f;
constexpr float kLongestCornerCut =
    0.49f;  ///< Of an edge, so that neighbouring corners never meet.

/// Replaces each corner that has a radius, which is kept in z until then, by an arc.
Polyline Rounded(const Polyline& points, bool closed) {
  Polyline rounded;
  const size_t count = points.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 corner = points[i].value;
    const float radius = points[i].value.z;
    // The ends of an open curve have no second neighbour to turn towards.
    if (radius <= 0 || (!closed && (i == 0 || i + 1 == count))) {
      rounded.push_back(points[i]);
      continue;
    }
    const Vec2 back = Vec2(points[(i + count - 1) % count].value) - corner;
    const Vec2 ahead = Vec2(points[(i + 1) % count].value) - corner;
    // The radius is the length cut from the edge: 0.5 on an edge of length 2 cuts a quarter of it,
    // while 3 is held to 0.49 of it.
    const auto cut = [&](Vec2 edge) {
      return corner + edge * std::min(radius / glm::length(edge), kLongestCornerCut);
    };
    // The cosine of the turn. The minus is there because `back` points against the direction of
    // travel.
    const float cosine = -glm::dot(glm::normalize(back), glm::normalize(ahead));
    const int steps =
        std::max(1, CeilToInt(std::acos(std::clamp(cosine, -1.0f, 1.0f)) / kCornerStep));
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // A quadratic curve between the two cuts, with the corner as its control point.
      const Vec2 point = Lerp(Lerp(cut(back), corner, t), Lerp(corner, cut(ahead), t), t);
      rounded.push_back({Vec4(point, 0, 0), points[i].source});
    }
  }
  return rounded;
}

Polyline ReadFigure(const Json& figure, const Values& values) {
  figure.AllowOnly({"circle", "rect", "star", "sides", "round", "at"});
  const Vec2 centre = figure.Find("at") ? values.Pair(figure["at"]) : Vec2(0);
  const float round = values.Number(figure, "round", 0);
  Polyline points;
  const auto add = [&](Vec2 offset) {
    points.push_back({Vec4(centre + offset, round, 0), static_cast<float>(points.size())});
  };
  const auto addAround = [&](int count, Vec2 evenRadius, Vec2 oddRadius) {
    for (int i = 0; i < count; ++i) {
      // Starts at the top, a quarter turn on, and goes anticlockwise. Two different radii make a
      // star, so one of 5 sides needs 10 points.
      add(OnCircle(0.25f + static_cast<float>(i) / count) * (i % 2 == 0 ? evenRadius : oddRadius));
    }
  };

  if (const Json* circle = figure.Find("circle")) {
    const Vec2 radius = circle->IsArray() ? values.Pair(*circle) : Vec2(values.Positive(*circle));
    addAround(values.Count(figure, "sides", 3, 16), radius, radius);
  } else if (const Json* star = figure.Find("star")) {
    const Vec2 radii = values.Pair(*star);
    addAround(2 * values.Count(figure, "sides", 2, 5), Vec2(radii.x), Vec2(radii.y));
  } else {
    const Vec2 half = values.Pair(figure["rect"]) / 2.0f;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      add(half * corner);
    }
  }
  return points;
}

Polyline ReadPoints(const Json& list, const Values& values) {
  Polyline points;
  for (const Json& item : list.items()) {
    // A third number also marks the point as sharp, so a smoothed curve keeps its corner there
    // although the radius is dropped.
    const bool corner = item.items().size() == 3;
    const Vec3 point = corner ? values.Vector(item) : Vec3(values.Pair(item), 0);
    points.push_back({Vec4(point, 0), static_cast<float>(points.size()), corner});
  }
  return points;
}

}  // namespace

Polyline Smoothed(const Polyline& points, int steps, bool closed) {
  if (steps <= 1) return points;
  const size_t count = points.size();
  const auto length = [](Vec4 span) { return glm::length(Vec3(span)); };
  // The slope at a point, for a span of this chord. Scaling by length keeps short spans from
  // looping.
  const auto tangent = [&](size_t i, Vec4 chord) {
    // A slope equal to the chord adds no bend, so the curve runs straight into a sharp point or an
    // open end.
    if (points[i].sharp || (!closed && (i == 0 || i + 1 == count))) return chord;
    const Vec4 before = points[i].value - points[(i + count - 1) % count].value;
    const Vec4 after = points[(i + 1) % count].value - points[i].value;
    return (before / length(before) + after / length(after)) * (0.55f * length(chord));
  };

  Polyline smooth;
  for (size_t i = 0; i < (closed ? count : count - 1); ++i) {
    const size_t next = (i + 1) % count;
    const Vec4 chord = points[next].value - points[i].value;
    const Vec4 startBend = tangent(i, chord) - chord;
    const Vec4 endBend = tangent(next, chord) - chord;
    // A span that is straight at both ends needs no points between.
    const int spanSteps = startBend == Vec4(0) && endBend == Vec4(0) ? 1 : steps;
    for (int step = 0; step < spanSteps; ++step) {
      const float t = static_cast<float>(step) / spanSteps;
      // A cubic Hermite curve, written as what it adds to the straight chord. It is zero at t = 0
      // and t = 1, so the curve passes through the written points.
      const Vec4 bend = (startBend * (1 - t) - endBend * t) * (t * (1 - t));
      // The span's end is left to the next span, which starts there. A source of 2.25 is a quarter
      // of the way from point 2 to its successor.
      smooth.push_back({points[i].value + chord * t + bend, points[i].source + t});
    }
  }
  if (!closed) smooth.push_back(points.back());
  return smooth;
}

Polyline ReadFlatCurve(const Json& curve, const Json& owner, bool closed, const Values& values) {
  Polyline points = curve.IsObject() ? ReadFigure(curve, values) : ReadPoints(curve, values);
  const size_t least = closed ? 3 : 2;
  if (points.size() < least) curve.Fail("too few points");
  // Rounding and smoothing divide by the distance between neighbours, which must not be zero. A
  // closed curve also compares its first point with its last.
  for (size_t i = closed ? 0 : 1; i < points.size(); ++i) {
    if (Vec2(points[i].value) == Vec2(points[(i + points.size() - 1) % points.size()].value)) {
      curve.Fail("repeats a point");
    }
  }
  if (curve.IsObject() || !owner.Find("smooth")) return Rounded(points, closed);
  for (CurvePoint& point : points) {
    // Smoothing would take a leftover radius for a third coordinate.
    point.value.z = 0;
  }
  return Smoothed(points, values.Count(owner["smooth"], 1), closed);
}

std::vector<Vec2> FlatPoints(const Polyline& curve) {
  std::vector<Vec2> points;
  for (const CurvePoint& point : curve) {
    points.emplace_back(point.value);
  }
  return points;
}

// Undoes Flatten when given the height that it dropped.
Vec3 Unflatten(Vec2 flat, float height, int axis) {
  if (axis == 0) return {height, flat.y, flat.x};
  return axis == 1 ? Vec3(flat.x, height, flat.y) : Vec3(flat, height);
}

Vec2 Flatten(Vec3 point, int axis) {
  if (axis == 0) return {point.z, point.y};
  return axis == 1 ? Vec2(point.x, point.z) : Vec2(point);
}

Vec2 OnCircle(float turns) {
  // Quarter turns are exact, so that poles close and flat faces stay flat.
  const auto snapped = [](float value) { return std::abs(value) < 1e-6f ? 0 : value; };
  // In floats the cosine of a quarter turn is about -4e-8, which becomes 0 here.
  return {snapped(std::cos(2 * kPi * turns)), snapped(std::sin(2 * kPi * turns))};
}

}  // namespace dorvent::engine::modelling
