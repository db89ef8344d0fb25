/*
 * Creates the manager, points it at the saved count text and ties it to two events: a generated
 * level places pickups, a won one stores the counts.
 */
#include "progression/collectible_handling/build_collectible_handling.h"

#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "progression/collectible_handling/collectible_handling_manager.h"

namespace dorvent::progression {

void BuildCollectibleHandling(GameScene& scene) {
  auto& manager = scene.AddManager<CollectibleHandlingManager>("CollectibleHandlingManager");
  // The order breaks ties between equal counts and also fixes each kind's place in the saved text,
  // so add new kinds at the end or old counts move to other kinds.
  manager.collectiblePriorityList = {FeatureCollectibleTypes::ChestRoom,
                                     FeatureCollectibleTypes::WordQuest,
                                     FeatureCollectibleTypes::FollowerKnife};
  manager.createdCollectibleCountString = &Values().createdCollectibleCountString;
  core::Listen(Events().OnLevelGenerated, manager, &CollectibleHandlingManager::OnLevelGenerated);
  core::Listen(Events().OnGameSuccess, manager, &CollectibleHandlingManager::OnGameSuccess);
}

}  // namespace dorvent::progression
