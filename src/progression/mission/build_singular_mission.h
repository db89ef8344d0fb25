#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::progression {

/// The singular mission while its switch is on: the manager, its indicator on the menu, its
/// counter during the run and its panel on the win screen of each look.
void BuildSingularMission(GameScene& scene);

}  // namespace dorvent::progression
