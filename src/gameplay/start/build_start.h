#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::gameplay {

/// Adds the way from a fresh scene to a running level: the A/B set-up, the curtain that hides the
/// course while it is built, and the start area. Before every other feature.
void BuildStart(GameScene& scene);

/// After every feature of the menu.
void BuildGameManager(GameScene& scene);

}  // namespace dorvent::gameplay
