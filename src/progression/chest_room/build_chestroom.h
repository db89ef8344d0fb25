#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::progression {

/// The keys on the course, their strip in the run, and the room of chests on the win screen.
void BuildChestroom(GameScene& scene);

}  // namespace dorvent::progression
