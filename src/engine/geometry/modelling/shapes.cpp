/*
 * Builds a surface from the JSON of one solid. ReadShape finds the kind by the field that names it
 * and calls its reader. The box stacks its own loops of points, while turned shapes go through
 * Revolve and tubes and tori through Sweep. Capped or Ringed then lofts the loops, which must run
 * in order along the shape and hold equal numbers of points. Taper, roughness and the crease angle
 * are applied afterwards, in that order, and FaceOutward comes last, once the points are final.
 */
#include "engine/geometry/modelling/shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "engine/geometry/modelling/curves.h"
#include "engine/geometry/modelling/extrusion.h"
#include "engine/geometry/modelling/noise.h"

namespace dorvent::engine::modelling {
namespace {

constexpr float kRoundCreaseAngle = 75;

/// Enough for a circle of this radius to look round at the distance of play.
int SidesFor(float radius) {
  // Gives an even number from 6 to 24 that grows with the square root of the radius: radius 1
  // gives 2 * 9 = 18, and radius 4 already reaches 24.
  return 2 * std::clamp(RoundToInt(2 + 7 * std::sqrt(std::abs(radius))), 3, 12);
}

/// Lofts the loops and closes whichever end is more than a point.
Surface Capped(const std::vector<Loop>& loops) {
  Surface surface{{Loft(loops)}};
  // The first loop is reversed so that the two caps face opposite ways.
  for (const Loop& end : {Reversed(loops.front()), loops.back()}) {
    // A loop whose points all coincide, such as the tip of a cone, has no area to close. The
    // comparison is exact.
    const bool point = std::ranges::count(end, end.front()) == std::ssize(end);
    if (!point) surface.patches.push_back(Cap({end}));
  }
  return surface;
}

Surface Ringed(std::vector<Loop> loops) {
  // Lofting back to the first loop closes the ring, so there are no ends to cap.
  loops.push_back(loops.front());
  return {{Loft(loops)}};
}

Surface ReadBox(const Json& solid, const Values& values) {
  const Vec3 half = values.Size(solid["box"]) / 2.0f;
  // Rounding by more than the smallest half would make the core negative and turn the box inside
  // out.
  const float round =
      std::clamp(values.Number(solid, "round", 0), 0.0f, std::min({half.x, half.y, half.z}));
  // A sharp box has no steps, which leaves one point for each corner and two loops in all.
  // `quarter` checks for this to avoid dividing by zero.
  const int steps = round > 0 ? values.Count(solid, "steps", 1, round > 0.12f ? 2 : 1) : 0;
  const Vec3 core = half - round;
  const auto quarter = [&](int step) { return steps == 0 ? 0 : 0.25f * step / steps; };

  std::vector<Loop> loops;
  for (int side : {-1, 1}) {
    for (int row = 0; row <= steps; ++row) {
      // Loops climb from the bottom face to the top. Below, the angle falls from a quarter turn to
      // 0, so the loop widens from the core to the full side; above, it rises again and the loop
      // narrows. With 2 steps the turns are 0.25, 0.125, 0 and then 0, 0.125, 0.25.
      const Vec2 rise = OnCircle(quarter(side < 0 ? steps - row : row)) * round;
      Loop& loop = loops.emplace_back();
      for (int corner = 0; corner < 4; ++corner) {
        // The middle of each quarter turn lies in one quadrant, and its signs pick that corner of
        // the core.
        const Vec2 centre = glm::sign(OnCircle(0.125f + 0.25f * corner)) * Vec2(core.x, core.z);
        for (int step = 0; step <= steps; ++step) {
          const Vec2 flat = centre + OnCircle(0.25f * corner + quarter(step)) * rise.x;
          loop.emplace_back(flat.x, side * (core.y + rise.y), flat.y);
        }
      }
    }
  }
  return Capped(loops);
}

/// Turns a profile of (radius, height) about the solid's axis. `stretch` makes it oval.
Surface Revolve(const std::vector<Vec2>& profile, bool closed, const Json& solid,
                const Values& values, Vec3 stretch = Vec3(1)) {
  const int axis = ReadAxis(solid, "axis", 1);
  const Vec2 ribs = solid.Find("ribs") ? values.Pair(solid["ribs"]) : Vec2(0);
  const float widest = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
  // Three sides for each rib are enough to show its groove. The cap on ribs keeps the usual count
  // at 300 or below.
  const int usualSides =
      ribs.x >= 2 ? 3 * TruncateToInt(std::min(ribs.x, 100.0f)) : SidesFor(widest);
  const int sides = values.Count(solid, "sides", 3, usualSides);

  std::vector<Loop> loops(profile.size());
  for (int i = 0; i < sides; ++i) {
    const float turns = static_cast<float>(i) / sides;
    // Deepest between ribs and zero in the middle of one. With ribs of (8, 0.1), turn 0 gives a
    // groove of 0.1, and turn 1/16 gives 0. Without ribs the depth is 0, so the spoke keeps its
    // length.
    const float groove = ribs.y * (1 - std::abs(OnCircle(turns * ribs.x / 2).y));
    const Vec2 spoke = OnCircle(turns + 0.25f) * (1 - groove);
    for (size_t row = 0; row < profile.size(); ++row) {
      // A profile that crosses the axis is held on it, since a negative radius would come out on
      // the far side.
      const Vec2 flat = spoke * std::max(profile[row].x, 0.0f);
      loops[row].push_back(Unflatten(flat, profile[row].y, axis) * stretch);
    }
  }
  return closed ? Ringed(std::move(loops)) : Capped(loops);
}

Surface ReadLathe(const Json& solid, const Values& values) {
  const bool closed = solid.Get("closed", false);
  const Polyline profile = ReadFlatCurve(solid["lathe"], solid, closed, values);
  return Revolve(FlatPoints(profile), closed, solid, values);
}

Surface ReadSphere(const Json& solid, const Values& values) {
  const Vec3 radii = values.Size(solid["sphere"]);
  const float radius = std::max({radii.x, radii.y, radii.z});
  // Three rows for five sides, as the profile spans half a turn: 18 sides give 10 rows.
  const int rows = std::max(3, values.Count(solid, "sides", 3, SidesFor(radius)) * 3 / 5);
  std::vector<Vec2> profile;
  for (int row = 0; row <= rows; ++row) {
    // Runs from the lower pole to the upper at the largest radius. Revolve then shrinks the other
    // directions by `radii / radius`, which is at most 1.
    profile.push_back(OnCircle(0.5f * row / rows - 0.25f) * radius);
  }
  Surface surface = Revolve(profile, false, solid, values, radii / radius);
  surface.creaseAngle = 180;
  return surface;
}

/// Also reads a cone, which is a cylinder whose top is a point.
Surface ReadCylinder(const Json& solid, const Values& values) {
  const bool cone = solid.Find("cone");
  const Json& measures = solid[cone ? "cone" : "cylinder"];
  const Vec2 size = values.Pair(measures);
  if (size.x <= 0 || size.y <= 0) measures.Fail("must be above 0");
  const Vec2 bottom(size.x, -size.y / 2);
  // A cone does not list "top" among its fields, so its top radius is 0. A cylinder's matches its
  // bottom unless given.
  const Vec2 top(values.Number(solid, "top", cone ? 0 : size.x), size.y / 2);
  const float round = std::min({values.Number(solid, "round", 0), size.x, size.y / 2});
  if (round <= 0) return Revolve({bottom, top}, false, solid, values);

  const int steps = values.Count(solid, "steps", 1, round > 0.12f ? 2 : 1);
  std::vector<Vec2> profile;
  // Replaces a corner with a curve that starts at `corner + from` and ends at `corner + to`. For
  // radius 1 and rounding 0.1, the bottom one starts at radius 0.9 on the base and ends 0.1 up the
  // wall.
  const auto addCorner = [&](Vec2 from, Vec2 corner, Vec2 to) {
    for (int step = 0; step <= steps; ++step) {
      const Vec2 arc = OnCircle(0.25f * step / steps);
      profile.push_back(corner + from * (1 - arc.y) + to * (1 - arc.x));
    }
  };
  const Vec2 wall = glm::normalize(top - bottom) * round;
  addCorner({-round, 0}, bottom, wall);
  // The arc may not pass the axis, so a narrow top limits it. On a cone it ends at the tip.
  addCorner(-wall, top, {-std::min(round, top.x), 0});
  return Revolve(profile, false, solid, values);
}

/// Carries a circle along a path whose points hold their radius in w.
Surface Sweep(const Polyline& path, bool closed, bool roundEnds, int sides) {
  const size_t count = path.size();
  std::vector<Loop> loops;
  Vec3 heading;
  Vec3 across;
  // Reads `heading` and `across` by reference, so both must be set for the current point before a
  // loop is added.
  const auto addLoop = [&](Vec3 centre, float radius) {
    Loop& loop = loops.emplace_back();
    for (int i = 0; i < sides; ++i) {
      const Vec2 flat = OnCircle(static_cast<float>(i) / sides) * std::max(radius, 0.0f);
      loop.push_back(centre + across * flat.x + glm::cross(heading, across) * flat.y);
    }
  };
  const int domeSteps = sides > 8 ? 3 : 2;
  const auto addDomeLoop = [&](Vec4 end, int step) {
    // Negative steps lie behind the end and positive ones ahead. With 3 steps, -3 is a point one
    // radius back, and -2 has half the radius.
    const Vec2 arc = OnCircle(0.25f * step / domeSteps) * end.w;
    addLoop(Vec3(end) + heading * arc.y, arc.x);
  };

  for (size_t i = 0; i < count; ++i) {
    const Vec4 point = path[i].value;
    // A closed path wraps round to its other end. An open one uses the end point as its own
    // missing neighbour, so that leg has no length and the other sets the heading.
    const Vec3 before = path[i > 0 || closed ? (i + count - 1) % count : i].value;
    const Vec3 after = path[i + 1 < count || closed ? (i + 1) % count : i].value;
    const Vec3 ahead =
        Normalized(Normalized(Vec3(point) - before) + Normalized(after - Vec3(point)));
    if (i == 0) {
      // Up is no use as a reference when the path itself is nearly vertical, because the cross
      // product would shrink towards zero.
      across = Normalized(glm::cross(ahead, std::abs(ahead.y) > 0.9f ? kForward : kUp));
    } else {
      // Turns the frame by the least rotation between headings. Choosing it afresh at each point
      // could twist the tube.
      across = glm::rotation(heading, ahead) * across;
    }
    heading = ahead;

    const bool domed = roundEnds && !closed && point.w > 0;
    // The starting dome comes before the first ring and the other after the last, which keeps the
    // loops in order. An end of radius 0 is a point already and gets no dome.
    for (int step = -domeSteps; domed && i == 0 && step < 0; ++step) {
      addDomeLoop(point, step);
    }
    addLoop(point, point.w);
    for (int step = 1; domed && i + 1 == count && step <= domeSteps; ++step) {
      addDomeLoop(point, step);
    }
  }
  Surface surface = closed ? Ringed(std::move(loops)) : Capped(loops);
  surface.creaseAngle = kRoundCreaseAngle;
  return surface;
}

bool HasRoundEnds(const Json& solid) {
  const Json* ends = solid.Find("ends");
  return !ends || ends->AsOneOf<bool>({{"round", true}, {"flat", false}});
}

Surface ReadTube(const Json& solid, const Values& values) {
  Polyline path;
  float widest = 0;
  for (const Json& item : solid["tube"].items()) {
    const std::vector<Json>& numbers = item.items();
    if (numbers.size() != 3 && numbers.size() != 4) item.Fail("expected three or four numbers");
    const Vec3 point(values.Number(numbers[0]), values.Number(numbers[1]),
                     values.Number(numbers[2]));
    const float radius = values.Number(numbers.size() == 4 ? numbers[3] : solid["radius"]);
    // Two equal neighbours would leave a leg with no direction for Sweep.
    if (!path.empty() && Vec3(path.back().value) == point) item.Fail("repeats a point");
    path.push_back({Vec4(point, radius)});
    widest = std::max(widest, radius);
  }
  if (path.size() < 2) solid["tube"].Fail("too few points");
  const bool closed = solid.Get("closed", false);
  return Sweep(Smoothed(path, values.Count(solid, "smooth", 1, 1), closed), closed,
               HasRoundEnds(solid), values.Count(solid, "sides", 3, SidesFor(widest)));
}

Surface ReadTorus(const Json& solid, const Values& values) {
  const Vec2 radii = values.Pair(solid["torus"]);
  if (radii.x <= 0 || radii.y <= 0) solid["torus"].Fail("must be above 0");
  const float turns = std::min(values.Positive(solid, "arc", 360) / 360, 1.0f);
  const bool closed = turns == 1;
  // Steps shrink with the arc: where a full ring has 18, half a ring has 9.
  const int usualSteps = std::max(2, CeilToInt(SidesFor(radii.x + radii.y) * turns));
  const int steps = values.Count(solid, "steps", 2, usualSteps);
  const int axis = ReadAxis(solid, "axis", 1);
  Polyline path;
  // A full ring leaves out the last point, which would repeat the first. An arc needs it to reach
  // its end.
  for (int step = 0; step < (closed ? steps : steps + 1); ++step) {
    // The arc is centred on a quarter turn, so 180 degrees runs from turn 0 to 0.5.
    const Vec2 flat = OnCircle(0.25f + turns * (static_cast<float>(step) / steps - 0.5f)) * radii.x;
    path.push_back({Vec4(Unflatten(flat, 0, axis), radii.y)});
  }
  return Sweep(path, closed, HasRoundEnds(solid),
               values.Count(solid, "sides", 3, SidesFor(radii.y)));
}

template <class Move>
void Deform(Surface& surface, Move move) {
  for (Patch& patch : surface.patches) {
    for (Vec3& position : patch.positions) {
      position = move(position);
    }
  }
}

void Taper(Surface& surface, const Json& taper, const Values& values) {
  taper.AllowOnly({"axis", "scale"});
  const int axis = ReadAxis(taper, "axis", 1);
  Vec3 scale = values.Vector(taper["scale"]);
  // The length along the axis is kept. The bounds are measured before any point moves, since
  // Deform overwrites them in place.
  scale[axis] = 1;
  Bounds bounds;
  for (const Patch& patch : surface.patches) {
    for (Vec3 position : patch.positions) {
      bounds.Include(position);
    }
  }
  Deform(surface, [&](Vec3 point) {
    // The lower end stays as it is and the upper takes the full scale: with 0.5, a point halfway
    // up is scaled by 0.75. Scaling is about the solid's origin, not the middle of its bounds.
    return point *
           Lerp(Vec3(1), scale, InverseLerp(bounds.min[axis], bounds.max[axis], point[axis]));
  });
}

/// `roughness` is how far points move, and the size of the lumps.
void Roughen(Surface& surface, Vec2 roughness) {
  Deform(surface, [&](Vec3 point) {
    const Vec3 cell = point / std::max(roughness.y, 0.001f);
    // The shifted samples let the three axes move differently. The move depends on position alone,
    // so points that coincide on two patches move together and the seam stays shut.
    return point + Vec3(Noise(cell), Noise(cell + 17.3f), Noise(cell - 31.7f)) * roughness.x;
  });
}

struct ShapeKind {
  Surface (*read)(const Json&, const Values&);
  std::vector<std::string_view> fields;  ///< The first names the kind.
};

}  // namespace

Surface ReadShape(const Json& solid, std::span<const std::string_view> otherFields,
                  const Values& values) {
  // A row must list the fields that its reader takes, including those read by helpers, such as
  // "ribs" in Revolve. If a solid names two kinds, the earlier row wins.
  static const ShapeKind kKinds[] = {
      {ReadBox, {"box", "round", "steps"}},
      {ReadSphere, {"sphere", "axis", "sides", "ribs"}},
      {ReadCylinder, {"cylinder", "top", "round", "steps", "axis", "sides", "ribs"}},
      {ReadCylinder, {"cone", "round", "steps", "axis", "sides", "ribs"}},
      {ReadLathe, {"lathe", "smooth", "closed", "axis", "sides", "ribs"}},
      {ReadTorus, {"torus", "arc", "ends", "steps", "axis", "sides"}},
      {ReadTube, {"tube", "radius", "smooth", "closed", "ends", "sides"}},
      {ReadExtrusion, {"extrude", "depth", "holes", "bevel", "steps", "smooth", "edge", "axis"}},
  };
  const auto kind = std::ranges::find_if(
      kKinds, [&](const ShapeKind& candidate) { return solid.Find(candidate.fields.front()); });
  if (kind == std::end(kKinds)) {
    solid.Fail("expected a box, sphere, cylinder, cone, lathe, torus, tube, extrude or group");
  }
  std::vector<std::string_view> fields = kind->fields;
  fields.insert(fields.end(), {"taper", "rough", "crease"});
  AllowFields(solid, otherFields, fields);

  Surface surface = kind->read(solid, values);
  if (const Json* taper = solid.Find("taper")) Taper(surface, *taper, values);
  if (const Json* rough = solid.Find("rough")) Roughen(surface, values.Pair(*rough));
  surface.creaseAngle = values.Number(solid, "crease", surface.creaseAngle);
  FaceOutward(surface);
  return surface;
}

}  // namespace dorvent::engine::modelling
