#include "gameplay/worlds/build_worlds.h"

#include "gameplay/level/level_generation.h"
#include "gameplay/worlds/landscape.h"

namespace dorvent::gameplay {

void BuildWorlds(GameScene&) {
  auto& generator = Require<LevelGeneration>(Inactive::Include);
  generator.OnCourseBuilt.Add(generator, [](const CourseSite& site) {
    SurroundCourse(site, static_cast<std::uint64_t>(Values().playerLevel.Value));
  });
}

}  // namespace dorvent::gameplay
