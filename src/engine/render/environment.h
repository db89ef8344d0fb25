#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace dorvent::engine {

/// The backdrop, which is always infinitely far away.
struct Sky {
  Color top = Color::Hex(0x45aaff);      ///< Reached 12 degrees above the horizon.
  Color horizon = Color::Hex(0xcdeefb);  ///< Also everything below it; give the fog the same.
  Color cloudColor = kWhite;
  int clouds = 40;  ///< All the way round.
  int stars = 0;
  Color discColor = kClear;  ///< A sun or a moon with its halo, unless clear.
  Vec3 discDirection{-0.4f, 0.14f, 1};

  bool operator==(const Sky&) const = default;
};

/// Grows evenly between two depths in front of the camera.
struct Fog {
  bool enabled = true;
  Color color = Sky().horizon;
  float start = 40;
  float end = 190;
};

/// A surface's colour is multiplied by the sum of these lights.
struct Lighting {
  Vec3 toSun{0.62f, 0.71f, -0.33f};  ///< Well above the horizon.
  Color sun{0.37f, 0.33f, 0.22f};
  Color fromAbove{0.74f, 0.78f, 0.86f};
  Color fromBelow{0.73f, 0.7f, 0.7f};
};

/// The run's sky, fog and light: `Shared<Environment>()`. It outlives scenes, so each sets its own.
struct Environment {
  Sky sky;
  Fog fog;
  Lighting lighting;
  float shadowDistance = 60;  ///< Shadows have faded away at this depth. Less makes them finer.
};

}  // namespace dorvent::engine
