#include "gameplay/level/build_level.h"

#include "core/boot/game_initializer.h"
#include "core/physics/layers.h"
#include "engine/physics/collider.h"
#include "gameplay/checkpoints/build_checkpoint.h"
#include "gameplay/checkpoints/trigger_death.h"
#include "gameplay/finish/build_finish.h"
#include "gameplay/level/build_chunk.h"
#include "gameplay/level/level_generation.h"
#include "gameplay/level/level_seeder.h"

namespace dorvent::gameplay {
namespace {

/// From the knife's place at the start to the first chunk.
constexpr float kFirstChunkAhead = 4;

void AddStartPlatform(const CourseSite& site) {
  Instantiate(ChunkTemplate("pieces/start", site.world->track), {site.start, {}, nullptr});
}

/// Catches a knife that gets past the ground, however far it has flown.
void AddKillVolume(const CourseSite& site) {
  const Vec3 size(200, 20, 5000);
  Object& volume = NewObject("KillVolume").SetLayer(core::layer::kSensor);
  volume.SetPosition(site.start - kUp * (kGroundDepth + size.y));
  volume.Add<BoxCollider>(size).SetTrigger();
  volume.Add<TriggerDeath>();
}

}  // namespace

void BuildLevel(GameScene& scene) {
  scene.AddManager<LevelSeeder>("LevelSeeder");
  auto& generator = scene.AddManager<LevelGeneration>("LevelGeneration");
  generator.settings = LoadLevelSettings();
  generator.targetsHolder = NewObject("TargetsHolder").SetPosition(kForward * kFirstChunkAhead);
  generator.finish = FinishTemplate();
  generator.OnCourseBuilt.Add(AddStartPlatform);
  generator.OnCourseBuilt.Add(AddKillVolume);
  scene.initializer.AddStep(generator);

  BuildCheckPointRestart(scene);
}

}  // namespace dorvent::gameplay
