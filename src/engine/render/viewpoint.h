#pragma once

#include "engine/math/math.h"

namespace dorvent::engine {

/// Where a picture is taken from, looking along the rotation's +Z.
struct Viewpoint {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 55;  ///< Degrees, from the bottom of the picture to its top.
  float orthographicHeight =
      0;  ///< If above 0: the picture's height in units, without perspective.
  float nearClip = 0.5f;
  float farClip = 400;

  /// Looks along `rotation` at the middle of `bounds`, from where they just fit a picture of that
  /// aspect (width over height).
  static Viewpoint Framing(const Bounds& bounds, Quat rotation = {}, float aspect = 1);

  Mat4 Projection(float aspect) const;
  /// From world space to clip space.
  Mat4 ViewProjection(float aspect) const;
  /// Half the picture's height, in units, at that distance ahead.
  float HalfHeightAt(float depth) const;
};

}  // namespace dorvent::engine
