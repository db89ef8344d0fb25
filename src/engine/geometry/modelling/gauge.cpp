/*
 * Measures a spot as one number, a weighted sum of terms such as a coordinate or an angle, along
 * with how fast that number changes per unit of length. A Zone holds the number between two limits
 * and uses the rate to turn an overshoot into a distance, which Spot then turns into coverage. So
 * limits in degrees or uv fractions blur over the same width as limits in units.
 */
#include "engine/geometry/modelling/gauge.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/modelling/curves.h"

namespace dorvent::engine::modelling {

Gauge::Gauge(const Json& object, const Values& values) {
  const Json* axis = object.Find("axis");
  if (!axis) {
    terms_.emplace_back();
  } else if (axis->IsString()) {
    terms_.push_back(ReadTerm(axis->As<std::string>(), *axis));
  } else {
    for (const Json& member : axis->members()) {
      // With {"x": 1, "y": 2}, the position (3, 4, 0) reads 3 + 8 = 11, at a rate of sqrt(1 + 4),
      // about 2.24.
      terms_.push_back(ReadTerm(member.key(), member));
      terms_.back().weight = values.Number(member);
    }
  }
}

Gauge::Term Gauge::ReadTerm(std::string_view name, const Json& source) {
  static constexpr std::pair<std::string_view, Term> kTerms[] = {
      {"x", {Kind::Position, 0}},      {"y", {Kind::Position, 1}},
      {"z", {Kind::Position, 2}},      {"radius_x", {Kind::Radius, 0}},
      {"radius_y", {Kind::Radius, 1}}, {"radius_z", {Kind::Radius, 2}},
      {"angle_x", {Kind::Angle, 0}},   {"angle_y", {Kind::Angle, 1}},
      {"angle_z", {Kind::Angle, 2}},   {"distance", {Kind::Distance}},
      {"along", {Kind::Along}},        {"around", {Kind::Around}},
      {"depth", {Kind::Depth}}};
  for (const auto& [known, term] : kTerms) {
    if (known == name) return term;
  }
  source.Fail("expected x, y, z, radius_*, angle_*, distance, along, around or depth");
}

Gauge::Reading Gauge::Measure(const Term& term, const Spot& spot) {
  switch (term.kind) {
    case Kind::Position:
      return {spot.position[term.axis], 1};
    case Kind::Radius:
      return {glm::length(Flatten(spot.position, term.axis)), 1};
    case Kind::Angle: {
      const Vec2 flat = Flatten(spot.position, term.axis);
      // For the Y axis, 0 degrees lies along +Z and 90 along +X. At radius 2, one unit of arc is
      // about 28.6 degrees; the floor avoids dividing by zero on the axis.
      return {glm::degrees(std::atan2(flat.x, flat.y)),
              glm::degrees(1 / std::max(glm::length(flat), 0.001f))};
    }
    case Kind::Distance:
      return {glm::length(spot.position), 1};
    case Kind::Along:
      // Runs from 0 to 1 over the patch, so a patch 4 units long changes by 0.25 per unit.
      return {spot.uv.y, 1 / spot.patchSize.y};
    case Kind::Around:
      return {spot.uv.x, 1 / spot.patchSize.x};
    case Kind::Depth:
      return {spot.depth, 1};
  }
  return {};
}

Gauge::Reading Gauge::At(const Spot& spot) const {
  float value = 0;
  // Keeps the rate above zero, since Zone divides by it.
  float squaredRate = 1e-12f;
  for (const Term& term : terms_) {
    const Reading reading = Measure(term, spot);
    const float rate = reading.perUnit * term.weight;
    value += reading.value * term.weight;
    squaredRate += rate * rate;
  }
  return {value, std::sqrt(squaredRate)};
}

bool Gauge::UsesDepth() const {
  return std::ranges::count(terms_, Kind::Depth, &Term::kind) > 0;
}

Zone::Zone(const Json& object, const Values& values)
    : gauge_(object, values),
      from_(values.Number(object, "from", -1e6f)),
      to_(values.Number(object, "to", 1e6f)) {}

float Zone::Coverage(const Spot& spot) const {
  const auto [value, perUnit] = gauge_.At(spot);
  // Positive outside the limits, negative inside. For 2 to 5, a value of 6 gives 1 and a value of
  // 3 gives -1, before the division.
  return spot.Coverage(std::max(from_ - value, value - to_) / perUnit);
}

std::vector<Zone> ReadLimits(const Json& object, const Values& values) {
  std::vector<Zone> zones;
  const Json* only = object.Find("only");
  if (!only) return zones;
  // A single zone is viewed as a list of one.
  for (const Json& zone : only->IsArray() ? std::span(only->items()) : std::span(only, 1)) {
    zone.AllowOnly({"axis", "from", "to"});
    zones.emplace_back(zone, values);
  }
  return zones;
}

}  // namespace dorvent::engine::modelling
