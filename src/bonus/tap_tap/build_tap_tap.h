#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::bonus {

/// The tap-tap mini-games: a character who throws the knife at the start of some levels, and the
/// end at a catching hand with its tap race and chest. Nothing while neither switch is on.
void BuildTapTap(GameScene& scene);

/// The end of the tap race, as a finish's ending: built inactive, for the finish to show when it
/// chooses it.
Object& AddTapTapEnd(Object& finish);

}  // namespace dorvent::bonus
