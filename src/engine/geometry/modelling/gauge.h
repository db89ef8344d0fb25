#pragma once

#include <utility>
#include <vector>

#include "engine/geometry/modelling/values.h"

namespace dorvent::engine::modelling {

/// A spot on a solid's skin or cut face that is being painted.
struct Spot {
  Vec3 position;        ///< In the solid's own space.
  Vec2 uv;              ///< Across its patch, from 0 to 1.
  Vec2 patchSize{1};    ///< Units.
  float depth = 0;      ///< Below the skin.
  float blur = 0.001f;  ///< The size of a texel, over which edges are softened.

  /// How much of the spot lies within an edge that is this far off; negative is inside.
  float Coverage(float distance) const { return Clamp01(0.5f - distance / blur); }
};

/// Something to measure at a spot, such as its height, its angle about an axis, or a weighted sum.
class Gauge final {
 public:
  struct Reading {
    float value = 0;
    float perUnit = 0;  ///< How fast the value changes with distance.
  };

  /// Reads the object's "axis", which is "y" if it is missing.
  Gauge(const Json& object, const Values& values);

  Reading At(const Spot& spot) const;
  bool UsesDepth() const;

 private:
  enum class Kind { Position, Radius, Angle, Distance, Along, Around, Depth };

  struct Term {
    Kind kind = Kind::Position;
    int axis = 1;
    float weight = 1;
  };

  static Term ReadTerm(std::string_view name, const Json& source);
  static Reading Measure(const Term& term, const Spot& spot);

  std::vector<Term> terms_;
};

/// The spots whose "axis" measures between "from" and "to", either of which may be missing.
class Zone final {
 public:
  Zone(const Json& object, const Values& values);

  float Coverage(const Spot& spot) const;
  const Gauge& gauge() const { return gauge_; }

 private:
  Gauge gauge_;
  float from_;
  float to_;
};

/// The zones of the object's "only", which holds one or a list.
std::vector<Zone> ReadLimits(const Json& object, const Values& values);

}  // namespace dorvent::engine::modelling
