/*
 * Turns the player's level into a number of worlds passed, shows it, and places the row of pylons
 * before telling the listeners of OnMapSpawned.
 */
#include "screens/map/map_spawn_handler.h"

#include "core/lists/lists.h"
#include "engine/ui/text.h"

namespace dorvent::screens {

void MapSpawnHandler::OnCreate() {
  const int worldsPassed = SafeDivide(playerLevel.Value, worldChangeInterval.Value);
  worldLevel->SetText(std::to_string(worldsPassed));

  const int slab = SafeRemainder(worldsPassed, std::ssize(allMaps) - 1);
  for (int i = 0; i < pilonsToSpawn; ++i) {
    const int mapslabIndex = SafeAdd(currentWorld.Value, i);
    const Template& pylon = core::GetLooped(core::GetLooped(allMaps, mapslabIndex).mapSlab, slab);
    // The first pylon stands at zero and the third at twice the offset.
    const Vec3 position = Vec3(0, yHeightOffset, zDistancetOffset) * static_cast<float>(i);
    currentWorlds.emplace_back(Instantiate(pylon, {position, {}, nullptr}));
  }
  OnMapSpawned.Invoke();
}

}  // namespace dorvent::screens
