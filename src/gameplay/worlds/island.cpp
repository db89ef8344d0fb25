/*
 * Builds a small model of a world from its plan: a pedestal in the track's colours with the
 * world's own ground, and up to five props on it. The arrangement's number seeds the chance, so
 * the same number sets the props out the same way.
 */
#include "gameplay/worlds/island.h"

#include "engine/math/random.h"
#include "engine/render/spawn_model.h"
#include "gameplay/level/world_holder.h"
#include "gameplay/worlds/scenery_plan.h"

namespace dorvent::gameplay {
namespace {

// `emblem` is an index into the plan's emblems, and `scale` multiplies the prop's greatest scale.
// The height in `position` is not used.
struct Spot {
  std::size_t emblem = 0;
  Vec3 position;
  float scale = 1;
};

/// The first emblem in the middle, with the other two around it.
const Spot kSpots[] = {{0, {0, 0, 1.4f}, 1},
                       {1, {-3.6f, 0, 0.2f}, 1},
                       {1, {3.7f, 0, 0.9f}, 0.75f},
                       {2, {2.9f, 0, -2.4f}, 1},
                       {2, {-2.9f, 0, -2.9f}, 0.7f}};
constexpr float kStray = 0.3f;

}  // namespace

void AddIsland(Object& island, const WorldHolder& world, float pedestal, int arrangement) {
  const SceneryPlan& plan = LoadSceneryPlan(world);
  ModelVariant variant = world.track.variant();
  variant.colors["ground"] = plan.groundColor;
  variant.variables = {{"radius", kIslandRadius}, {"height", pedestal}};
  SpawnModel(island, "scenery/pedestal", variant);

  Random random(arrangement);
  // Odd arrangements are mirrored: the prop at x = -3.6 moves to 3.6, before it strays by up to
  // 0.3.
  const float side = arrangement % 2 == 0 ? 1 : -1;
  for (const Spot& spot : kSpots) {
    // A plan may list fewer than three emblems, and their spots then stay empty.
    if (spot.emblem >= plan.emblems.size()) continue;
    const Prop& prop = plan.emblems[spot.emblem];
    const Vec2 stray = random.InsideUnitCircle() * kStray;
    SpawnModel(island, *prop.model, "Prop")
        .SetLocalPosition({spot.position.x * side + stray.x, 0, spot.position.z + stray.y})
        .SetLocalRotation(Euler(0, random.Range(prop.turn.min, prop.turn.max), 0))
        .SetLocalScale(prop.scale.max * spot.scale);
  }
}

}  // namespace dorvent::gameplay
