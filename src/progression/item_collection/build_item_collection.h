#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::progression {

/// The item-collection quests: their manager, their list on the menu and their strip in the level.
void BuildItemCollection(GameScene& scene);

}  // namespace dorvent::progression
