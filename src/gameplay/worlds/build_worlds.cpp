/*
 * Ties the worlds to the level generator. It makes sure that both managers exist, then waits: for
 * each course built it first renews their lists of worlds and then surrounds the course, with the
 * player's level as the seed.
 */
#include "gameplay/worlds/build_worlds.h"

#include "gameplay/level/level_generation.h"
#include "gameplay/worlds/landscape.h"
#include "gameplay/worlds/new_environment_manager.h"

namespace dorvent::gameplay {
namespace {

/// Which worlds there are is only settled once the generator runs.
void ListWorlds(const WorldList& worlds) {
  NewEnvironmentManager::Instance()->worldHolders = worlds;
  auto& skies = core::SkyBoxChanger::Instance()->skyboxPerWorldSettings;
  // This runs for each course, so without clearing the settings would pile up.
  skies.clear();
  for (const WorldHolder* world : worlds)
    skies.push_back(world->skyBoxSetting);
}

}  // namespace

void BuildWorlds(GameScene& scene) {
  auto& generator = Require<LevelGeneration>(Inactive::Include);
  scene.AddManager<core::SkyBoxChanger>("SkyBoxChanger");
  // The manager outlives scenes, so a second one is made only if none is left.
  if (!NewEnvironmentManager::Instance()) {
    NewObject("NewEnvironmentManager").Add<NewEnvironmentManager>().worldHolders =
        generator.settings.worldNames_Base;
  }
  generator.OnCourseBuilt.Add(generator, [&generator](const CourseSite& site) {
    ListWorlds(generator.AllWorlds());
    SurroundCourse(site, static_cast<std::uint64_t>(generator.playerLevel.Value));
  });
}

}  // namespace dorvent::gameplay
