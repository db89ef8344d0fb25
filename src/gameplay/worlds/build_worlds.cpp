#include "gameplay/worlds/build_worlds.h"

#include "gameplay/level/level_generation.h"
#include "gameplay/worlds/landscape.h"

namespace dorvent::gameplay {

void BuildWorlds(GameScene& scene) {
  auto& generator = Require<LevelGeneration>(Inactive::Include);
  auto& skies = scene.AddManager<core::SkyBoxChanger>("SkyBoxChanger");
  for (const WorldList* worlds :
       {&generator.settings.worldNames_Base, &generator.settings.worldNames_MoreWorldsAbTest}) {
    for (const WorldHolder* world : *worlds)
      skies.skyboxPerWorldSettings.push_back(world->skyBoxSetting);
  }
  generator.OnCourseBuilt.Add(generator, [](const CourseSite& site) {
    SurroundCourse(site, static_cast<std::uint64_t>(Values().playerLevel.Value));
  });
}

}  // namespace dorvent::gameplay
