#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/geometry/material.h"
#include "engine/geometry/mesh.h"

namespace dorvent::engine {

enum class ParticleLook {
  // Flat and unlit, facing the viewer.
  SoftDot,
  Disc,
  Spark,  ///< A four-pointed glint.
  Star,
  Ring,
  Heart,
  Puff,      ///< Smoke and dust.
  Confetti,  ///< Flutters as it spins.
  Streak,    ///< Drawn out along its way.
  // Small lit solids.
  Droplet,  ///< Drawn out along its way.
  Chip,
};

/// A number drawn anew for each particle.
struct Spread {
  constexpr Spread(float only = 0) : min(only), max(only) {}
  constexpr Spread(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

/// Lengths are in the units of the emitting object, whose scale should be even.
struct ParticleSettings {
  // When they come. Each round of `duration` seconds opens with a burst.
  int burst = 0;
  float rate = 0;         ///< A second.
  float ratePerUnit = 0;  ///< That the object travels.
  float duration = 1;
  bool looping = false;
  bool playOnEnable = true;
  int maxParticles = 300;

  // Where they start: within a box plus a ball, heading within `cone` degrees of `direction`.
  Vec3 box;
  float radius = 0;
  Vec3 direction = kUp;
  float cone = 180;
  Spread speed{2, 5};
  Spread lifetime{0.5f, 0.9f};

  // How they move.
  float gravity = 0;        ///< Units a second squared, down the world.
  float drag = 0;           ///< The share of their speed that they lose in a second, compounded.
  Spread spin;              ///< Degrees a second. Particles that spin start at any angle.
  bool localSpace = false;  ///< They move with the object instead of being left behind.
  bool unscaledTime = false;

  // How they look. Curves run from birth at 0 to death at 1.
  ParticleLook look = ParticleLook::SoftDot;
  Blend blend = Blend::Alpha;  ///< For the flat looks.
  Spread size{0.2f, 0.35f};
  Curve sizeOverLife{{0, 1}, {0.6f, 1}, {1, 0}};
  std::vector<Color> colors{kWhite};  ///< Each takes one of these.
  Gradient colorOverLife;
  std::shared_ptr<const Bitmap> texture;  ///< Takes the place of a flat look's shape.
  MeshPtr mesh;                           ///< With `materials`, takes the place of the look.
  std::vector<MaterialPtr> materials;
};

}  // namespace dorvent::engine
