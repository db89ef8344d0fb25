/*
 * Puts a world's landscape together under one root object. `SpawnLandscape` makes what is seen:
 * ground or water, atmosphere and scenery. `SurroundCourse` builds on it for a course, adding
 * landmarks and the solid ground, so a landscape spawned by itself has no collider.
 */
#include "gameplay/worlds/landscape.h"

#include "engine/physics/collider.h"
#include "gameplay/level/level_generation.h"
#include "gameplay/tags.h"
#include "gameplay/worlds/atmosphere.h"
#include "gameplay/worlds/ground_controller.h"
#include "gameplay/worlds/ground_surface.h"
#include "gameplay/worlds/scenery.h"
#include "gameplay/worlds/water_view.h"

namespace dorvent::gameplay {
namespace {

// Centred on x = 0, so it reaches 60 to each side.
constexpr float kGroundWidth = 120;
constexpr float kGroundThickness = 10;
/// How far the solid ground reaches before a course's start and beyond its finish.
constexpr float kGroundBefore = 60;
constexpr float kGroundBeyond = 400;

Object& AddSurface(Object& parent, std::string name, Color color, GroundSurface::Look look) {
  Object& surface = parent.AddChild(std::move(name));
  surface.Add<GroundSurface>(color, look);
  return surface;
}

// Both looks of the water are built at once, and the rippling one starts out inactive. `WaterView`
// is given both.
void AddWater(Object& landscape, Color color) {
  Object& water = landscape.AddChild("Water");
  auto& view = water.Add<WaterView>();
  view.pretty = AddSurface(water, "Pretty", color, GroundSurface::Look::Rippling).SetActive(false);
  view.simple = AddSurface(water, "Simple", color, GroundSurface::Look::Plain);
}

// A course from z = 0 to 200 gets ground from -60 to 600: a box 660 long with its middle at 270.
// These are world positions, which works because the landscape's root stands at x = 0 and z = 0.
void AddSolidGround(Object& landscape, const CourseSite& site) {
  const float from = site.start.z - kGroundBefore;
  const float to = site.finish.z + kGroundBeyond;
  Object& ground = landscape.AddChild("Ground").SetTag(tags::kGroundDeath);
  // The box is sunk by half its thickness, so that its top is level with the visible ground.
  ground.Add<BoxCollider>(Vec3(kGroundWidth, kGroundThickness, to - from),
                          Vec3(0, -kGroundThickness / 2, (from + to) / 2));
  ground.Add<GroundController>();
}

}  // namespace

Scenery& SpawnLandscape(const WorldHolder& world, float groundLevel, std::uint64_t seed) {
  const SceneryPlan& plan = LoadSceneryPlan(world);
  Object& landscape = NewObject("Landscape").SetPosition({0, groundLevel, 0});
  if (plan.isWater) {
    AddWater(landscape, plan.groundColor);
  } else {
    AddSurface(landscape, "Land", plan.groundColor, GroundSurface::Look::Plain);
  }
  // The atmosphere keeps a reference to the world, which must therefore outlive the landscape.
  landscape.Add<Atmosphere>(world);
  return landscape.Add<Scenery>(plan, seed);
}

Object& SurroundCourse(const CourseSite& site, std::uint64_t seed) {
  const SceneryPlan& plan = LoadSceneryPlan(*site.world);
  Scenery& scenery = SpawnLandscape(*site.world, site.start.y - kGroundDepth, seed);
  // Needs both a landmark in the plan and a checkpoint on the course, and either may be missing.
  if (plan.atCheckpoint && site.checkpoint)
    scenery.AddLandmark(*plan.atCheckpoint, *site.checkpoint);
  if (plan.atFinish) scenery.AddLandmark(*plan.atFinish, site.finish);
  AddSolidGround(scenery.object(), site);
  return scenery.object();
}

}  // namespace dorvent::gameplay
