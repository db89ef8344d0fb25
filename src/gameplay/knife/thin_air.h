#pragma once

#include <array>

#include "engine/math/math.h"

namespace dorvent::gameplay {

/// Jumps weaken a little above the highest thing nearby, so that fast tapping stays near the course
/// instead of leaving it far below. A snapshot of the stretch that lies ahead of a point.
class ThinAir final {
 public:
  explicit ThinAir(Vec3 from);

  /// What is left of the upward speed of a jump that starts at that height and distance.
  float LimitRise(float y, float z, float speed) const;
  /// A tap in the air that comes hard on the last jump gains less, so that taps that are not timed
  /// do not climb: what is left of the upward speed that long after the last jump. It never takes
  /// away the upward speed that the knife still had (`riseBefore`).
  float LimitHurriedRise(float sinceLastJump, float riseBefore, float speed) const;

 private:
  /// How high the knife's pivot may go, for each unit of the course.
  std::array<float, 64> ceilings_;
  float firstZ_;
  float gravity_;
};

}  // namespace dorvent::gameplay
