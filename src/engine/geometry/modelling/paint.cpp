/*
 * Turns a colour and a list of pattern layers into a function from a spot to a colour. The
 * constructor reads the base and passes the later items to AddLayer, where KindOf picks a reader
 * from its table. The reader takes its numbers from the JSON once and captures them by value in a
 * closure, which tells how strongly a spot is covered. At then runs the closures in list order, so
 * later layers lie over earlier ones.
 */
#include "engine/geometry/modelling/paint.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/modelling/curves.h"
#include "engine/geometry/modelling/noise.h"
#include "engine/geometry/triangulate.h"

namespace dorvent::engine::modelling {
namespace {

using Pattern = std::function<float(const Spot&)>;

/// How far a value is from the nearest multiple of the period.
float FromNearest(float value, float period) {
  // Rounds to the nearest multiple by flooring, which also holds below zero. With a period of 2,
  // 3.5 rounds to 4 and gives 0.5. The result runs from 0 to half a period and has no sign.
  return std::abs(value - period * std::floor(value / period + 0.5f));
}

/// Close to the distance from the outline of an ellipse or ellipsoid, near that outline.
template <class Vector>
float FromOval(Vector offset, Vector radii) {
  // `scaled` is 1 on the outline, and dividing by its gradient turns the excess into units. For a
  // circle of radius 2 and an offset of 3, that is 1.5 * 0.5 / 0.75 = 1. At the very centre the
  // gradient has no direction, so a plain negative stands for inside.
  const float scaled = glm::length(offset / radii);
  const float slope = glm::length(offset / (radii * radii));
  return slope > 0 ? scaled * (scaled - 1) / slope : -1;
}

Pattern ReadFade(const Json& layer, const Values& values) {
  return [gauge = Gauge(layer, values), from = values.Number(layer["from"]),
          to = values.Number(layer["to"])](const Spot& spot) {
    return InverseLerp(from, to, gauge.At(spot).value);
  };
}

Pattern ReadBand(const Json& layer, const Values& values) {
  return [zone = Zone(layer, values)](const Spot& spot) { return zone.Coverage(spot); };
}

Pattern ReadRind(const Json& layer, const Values& values) {
  return [width = values.Positive(layer["width"])](const Spot& spot) {
    // Negative while the spot is shallower than the width, so the layer fills from the skin down
    // to there.
    return spot.Coverage(spot.depth - width);
  };
}

Pattern ReadStripes(const Json& layer, const Values& values) {
  const float every = values.Positive(layer["every"]);
  const float width = values.Positive(layer, "width", every / 2);
  const float offset = values.Number(layer, "offset", 0);
  return [=, gauge = Gauge(layer, values)](const Spot& spot) {
    const auto [value, perUnit] = gauge.At(spot);
    // Stripes are centred on the offset plus multiples of `every`. The gauge may not measure in
    // units of length, so dividing by its rate gives the distance that Coverage needs to soften
    // the edge over one texel.
    return spot.Coverage((FromNearest(value - offset, every) - width / 2) / perUnit);
  };
}

Pattern ReadChecks(const Json& layer, const Values& values) {
  const Vec3 every = values.Size(layer["every"]);
  const Vec3 offset = values.Vector(layer, "offset", Vec3(0));
  return [=](const Spot& spot) {
    float sign = 1;
    for (int axis = 0; axis < 3; ++axis) {
      // The period is two cells, so a band one cell wide counts as inside and the next as outside.
      // With `every` at 1, position 0.2 gives 0.2 - 0.5, which is inside, and 0.8 gives 0.3, which
      // is outside. Multiplying the signs flips the colour at each face that is crossed, and a
      // spot right on an edge gives 0, hence half coverage.
      const float fromCentre = FromNearest(spot.position[axis] - offset[axis], 2 * every[axis]);
      sign *= 2 * spot.Coverage(fromCentre - every[axis] / 2) - 1;
    }
    return (1 + sign) / 2;
  };
}

/// Staggered rows of dots across each patch; as speckle, they stray and vary in size.
Pattern ReadDots(const Json& layer, const Values& values) {
  const float every = values.Positive(layer["every"]);
  const float radius = values.Positive(layer, "radius", every / 5);
  const float stretch = values.Positive(layer, "stretch", 1);
  const bool speckle = layer.Find("speckle");
  const int seed = values.Count(layer, "seed", 0, 0);
  return [=](const Spot& spot) {
    // Rounded to whole cells so that the pattern fits the patch: a side of 1 with `every` at 0.3
    // gets 3 cells of 0.333. At least one cell is kept, so the division below is by no less than
    // 1.
    const Vec2 cells = glm::clamp(glm::floor(spot.patchSize / every + 0.5f), 1.0f, 1e4f);
    const Vec2 cellSize = spot.patchSize / cells;
    Vec2 place = spot.uv * cells;
    const int row = static_cast<int>(place.y);
    place.x += 0.5f * (row % 2);
    // A dot in a shifted row can be cut by the patch's side. Wrapping the column gives both halves
    // the same draws: with 4 cells, a place of 4.2 belongs to column 0, as 0.7 does.
    const int column = static_cast<int>(place.x) % static_cast<int>(cells.x);
    Vec2 offset = (glm::fract(place) - 0.5f) * cellSize;
    Vec2 radii(radius, radius * stretch);
    if (speckle) {
      // Each seed takes three lattice layers of its own, so neighbouring seeds share no draws.
      const auto draw = [&](int n) { return CellValue(column, row, 3 * seed + n); };
      radii *= 0.45f + 0.55f * draw(0);
      // Uses the radii after they shrink, and strays no further than the room left in the cell, so
      // a dot that fits is not cut at the cell's border.
      offset += (Vec2(draw(1), draw(2)) - 0.5f) * glm::max(cellSize - 2.0f * radii, 0.0f);
    }
    return spot.Coverage(FromOval(offset, radii));
  };
}

Pattern ReadBlotches(const Json& layer, const Values& values) {
  const Vec3 size = values.Size(layer["size"]);
  // Noise lies between -1 and 1, so a cover of 0 puts the threshold at the top of that range, 1 at
  // the bottom, and 0.4 at 0.2.
  const float threshold = 1 - 2 * values.Number(layer, "cover", 0.4f);
  const float softness = values.Positive(layer, "soft", 0.15f);
  const float seed = 7.3f * values.Number(layer, "seed", 0);
  return [=](const Spot& spot) {
    return Clamp01(0.5f + (Noise(spot.position / size + seed) - threshold) / softness);
  };
}

/// The growth rings of a trunk that lies along the axis, a little off the solid's centre.
Pattern ReadGrain(const Json& layer, const Values& values) {
  const int axis = ReadAxis(layer, "axis", 0);
  const float every = values.Positive(layer, "every", 0.25f);
  return [=](const Spot& spot) {
    Vec3 drawn = spot.position / (2.5f * every);
    // The noise changes three times more slowly along the trunk, which draws the waver of the
    // rings out lengthwise.
    drawn[axis] /= 3;
    const float radius = glm::length(Flatten(spot.position, axis) + Vec2(0.13f, 0.3f));
    // The noise shifts a ring by up to 0.6 of the spacing. The dark line is 0.28 of the spacing
    // wide, so 0.07 units at the default of 0.25.
    return spot.Coverage(FromNearest(radius + 0.6f * every * Noise(drawn), every) - 0.14f * every);
  };
}

Pattern ReadSpots(const Json& layer, const Values& values) {
  std::vector<Vec3> centres;
  for (const Json& centre : layer["at"].items()) {
    centres.push_back(values.Vector(centre));
  }
  return [centres, radii = values.Size(layer["radius"])](const Spot& spot) {
    float coverage = 0;
    for (Vec3 centre : centres) {
      const Vec3 offset = spot.position - centre;
      // A cheap test that skips ovals too far off to touch this texel. Overlapping spots take the
      // larger coverage instead of adding up.
      if (glm::any(glm::greaterThan(glm::abs(offset), radii + spot.blur))) continue;
      coverage = std::max(coverage, spot.Coverage(FromOval(offset, radii)));
    }
    return coverage;
  };
}

/// Drops in a ring, pointing at its centre.
Pattern ReadSeeds(const Json& layer, const Values& values) {
  const int axis = ReadAxis(layer, "axis", 0);
  const float sector = 2 * kPi / values.Count(layer["count"], 1);
  const float ring = values.Number(layer["ring"]);
  // The size is a full width, hence the halving. The floor keeps the divisions by the radii below
  // from being by zero.
  const Vec2 radii = glm::max(values.Pair(layer["size"]) / 2.0f, 0.001f);
  const Vec2 centre = layer.Find("at") ? values.Pair(layer["at"]) : Vec2(0);
  const float offset = glm::radians(values.Number(layer, "offset", 0));
  return [=](const Spot& spot) {
    const Vec2 flat = Flatten(spot.position, axis) - centre;
    const float radius = glm::length(flat);
    const float outward = radius - ring;
    if (std::abs(outward) > radii.x + spot.blur) return 0.0f;
    // The angle to the nearest drop's middle, times the radius, is a length: 0.1 radians at radius
    // 2 is 0.2 units. Losing the sign is harmless because a drop is symmetric.
    const float sideways = radius * FromNearest(std::atan2(flat.x, flat.y) - offset, sector);
    // The half-width runs from 0.6 of its size at the inner end to 1.4 at the outer, which makes
    // the point face the centre.
    const float plumpness = 1 + 0.4f * std::clamp(outward / radii.x, -1.0f, 1.0f);
    return spot.Coverage(FromOval(Vec2(outward, sideways), Vec2(radii.x, radii.y * plumpness)));
  };
}

/// A filled outline or a stroked line, thrown through the solid along an axis.
Pattern ReadDecal(const Json& layer, const Values& values) {
  const bool filled = layer.Find("outline");
  const Json& curve = layer[filled ? "outline" : "line"];
  const bool closed = filled || curve.IsObject();
  Polygon points = FlatPoints(ReadFlatCurve(curve, layer, closed, values));
  const Vec2 at = layer.Find("at") ? values.Pair(layer["at"]) : Vec2(0);
  const float scale = values.Number(layer, "scale", 1);
  Bounds extent;
  for (Vec2& point : points) {
    point = at + point * scale;
    extent.Include(Vec3(point, 0));
  }
  // Repeats the first point so that the loop over segments also covers the closing edge.
  if (closed) points.push_back(points.front());
  // Half the stroke's width. On a filled outline it moves the edge outwards, and by default leaves
  // it in place.
  const float reach = values.Number(layer, "width", filled ? 0 : 0.08f) / 2;
  const int axis = ReadAxis(layer, "axis", 2);
  return [=](const Spot& spot) {
    const Vec2 flat = Flatten(spot.position, axis);
    const Vec2 beyond = glm::max(Vec2(extent.min) - flat, flat - Vec2(extent.max));
    // Rejects spots outside the bounds, widened by the stroke and the blur, before the walk over
    // the segments.
    if (std::max(beyond.x, beyond.y) > reach + spot.blur) return 0.0f;
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 1; i < points.size(); ++i) {
      nearest = std::min(nearest, SquaredDistanceToSegment(flat, points[i - 1], points[i]));
    }
    const float side = filled && Encloses(points, flat) ? -1 : 1;
    return spot.Coverage(side * std::sqrt(nearest) - reach);
  };
}

struct PatternKind {
  Pattern (*read)(const Json&, const Values&);
  std::vector<std::string_view> fields;  ///< The first names the kind and holds the colour.
};

// The first row whose name is present wins, so order matters if a layer holds two names. The
// reference is to a static table and stays valid.
const PatternKind& KindOf(const Json& layer) {
  static const PatternKind kKinds[] = {
      {ReadFade, {"fade", "axis", "from", "to"}},
      {ReadBand, {"band", "axis", "from", "to"}},
      {ReadRind, {"rind", "width"}},
      {ReadStripes, {"stripes", "axis", "every", "width", "offset"}},
      {ReadChecks, {"checks", "every", "offset"}},
      {ReadDots, {"dots", "every", "radius", "stretch"}},
      {ReadDots, {"speckle", "every", "radius", "stretch", "seed"}},
      {ReadBlotches, {"blotches", "size", "cover", "soft", "seed"}},
      {ReadGrain, {"grain", "axis", "every"}},
      {ReadSpots, {"spots", "at", "radius"}},
      {ReadSeeds, {"seeds", "count", "ring", "size", "at", "offset", "axis"}},
      {ReadDecal, {"decal", "outline", "line", "width", "smooth", "at", "scale", "axis"}},
  };
  for (const PatternKind& kind : kKinds) {
    if (layer.Find(kind.fields.front())) return kind;
  }
  layer.Fail("not a known pattern");
}

}  // namespace

Paint::Paint(const Json& description, const Values& values) {
  // A lone value is read as a list of one. An array is taken as a base and its layers, not as the
  // parts of one colour.
  const auto items =
      description.IsArray() ? std::span(description.items()) : std::span(&description, 1);
  if (items.empty()) description.Fail("expected a colour");
  base_ = values.Colour(items.front());
  for (const Json& layer : items.subspan(1)) {
    AddLayer(layer, values);
  }
}

void Paint::AddLayer(const Json& description, const Values& values) {
  static constexpr std::string_view kSharedFields[] = {"opacity", "only", "wobble"};
  const PatternKind& kind = KindOf(description);
  AllowFields(description, kSharedFields, kind.fields);

  Layer layer{values.Colour(description[kind.fields.front()]), kind.read(description, values),
              ReadLimits(description, values)};
  layer.color.a *= values.Number(description, "opacity", 1);
  if (const Json* wobble = description.Find("wobble")) {
    // The floor keeps the wave length from dividing by zero in At. Without the field both numbers
    // stay 0, which At reads as no wobble.
    layer.wobble = glm::max(values.Pair(*wobble), 0.001f);
  }

  patterned_ |= kind.read != ReadFade;
  // A rind reads depth without a gauge, so it is named here. For the other kinds a gauge is built
  // just to ask whether their axis uses depth.
  usesDepth_ |= kind.read == ReadRind || Gauge(description, values).UsesDepth() ||
                std::ranges::any_of(layer.limits, &Gauge::UsesDepth, &Zone::gauge);
  layers_.push_back(std::move(layer));
}

Color Paint::At(const Spot& spot) const {
  Color color = base_;
  for (const Layer& layer : layers_) {
    float amount = layer.color.a;
    for (const Zone& limit : layer.limits) {
      // Limits are measured at the true spot, so wobble moves the pattern but not the borders of
      // its zones.
      amount *= limit.Coverage(spot);
    }
    if (amount <= 0) continue;
    Spot strayed = spot;
    if (layer.wobble.x > 0) {
      const float stray = layer.wobble.x * Noise(spot.position / layer.wobble.y);
      const Vec3 around(-spot.position.z, 0, spot.position.x);
      // Moves the spot sideways around the Y axis and upwards by the same amount, so both upright
      // and level edges waver. Depth shifts too, for patterns that follow it.
      strayed.position += (Normalized(around) + kUp) * stray;
      strayed.depth += stray;
    }
    // The layer's alpha is already in `amount`, so the blend keeps the alpha of the colour
    // beneath.
    color = Lerp(color, layer.color.WithAlpha(color.a), amount * layer.coverage(strayed));
  }
  return color;
}

}  // namespace dorvent::engine::modelling
