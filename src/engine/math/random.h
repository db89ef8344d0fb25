#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace dorvent::engine {

/// A small seedable generator that gives the same draws on every machine.
class Random final {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  std::uint64_t Next();
  /// In [0, 1).
  float Value();
  /// In [min, max); `min` if the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

 private:
  std::uint64_t state_;
};

}  // namespace dorvent::engine
