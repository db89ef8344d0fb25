/*
 * Places points by turning and then shifting them, and combines and blends such placements.
 */
#pragma once

#include "engine/math/math.h"

namespace dorvent::engine {

/// A position and a rotation, without scale.
struct Pose {
  Vec3 position;
  Quat rotation;

  Vec3 operator*(Vec3 point) const { return position + rotation * point; }
  // Applies `inner` first: a part's pose in its body, multiplied by the body's, gives its world
  // pose.
  Pose operator*(const Pose& inner) const {
    return {*this * inner.position, rotation * inner.rotation};
  }
  bool operator==(const Pose&) const = default;
};

inline Pose Between(const Pose& from, const Pose& to, float t) {
  return {Lerp(from.position, to.position, t), Nlerp(from.rotation, to.rotation, t)};
}

}  // namespace dorvent::engine
