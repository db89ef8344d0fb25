#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry/model.h"
#include "engine/render/environment.h"
#include "engine/render/particle_settings.h"
#include "gameplay/worlds/backdrop.h"

namespace dorvent::gameplay {

struct WorldHolder;

/// One kind of thing that stands or floats around the course.
struct Prop {
  ModelPtr model;
  float weight = 1;  ///< Its share of a field, against the other props there.
  Spread scale{1};
  Spread height;  ///< Of its origin, above the ground.
  Spread turn{0, 360};
  Color tint;  ///< Each copy takes a tint between white and this.
  float bob = 0;
  float sway = 0;  ///< Degrees.
  bool castsShadow = true;
};

/// An endless strip of ground beside the course, with at most one prop in each square of it.
struct PropField {
  Spread x;
  float spacing = 8;
  float fill = 1;   ///< The share of the squares that are taken.
  float reach = 0;  ///< From the camera: further props are not drawn.
  std::vector<Prop> props;
};

/// A building or the like that marks a place of the course.
struct Landmark {
  Prop prop;
  Vec3 offset;  ///< From the ground beneath that place.
};

/// The `scenery` of a world's file, as docs/worlds.md describes it.
struct SceneryPlan {
  Lighting lighting;
  Color groundColor;
  bool isWater = false;
  std::vector<PropField> fields;
  /// The skyline around the origin, painted by PaintedBackdrop.
  std::vector<BackdropRing> backdrop;
  Color haze;
  std::optional<Landmark> atCheckpoint;
  std::optional<Landmark> atFinish;
  /// Snow, leaves and the like.
  std::optional<ParticleSettings> weather;
  /// What stands for the world in small: on the map and where it is unlocked.
  std::vector<Prop> emblems;
};

/// Read at its first use and kept for the run. Throws DataError.
const SceneryPlan& LoadSceneryPlan(const WorldHolder& world);

using PaintedMeshes = std::shared_ptr<const std::vector<MeshPtr>>;

/// The plan's backdrop, with its light and haze painted on. A world's skyline takes up to a
/// megabyte, and a run visits every world, so only the one painted last is kept: it is painted
/// again, in about two milliseconds, when the player comes back to its world.
PaintedMeshes PaintedBackdrop(const SceneryPlan& plan);

}  // namespace dorvent::gameplay
