#pragma once

#include <string>

#include "gameplay/game_scene.h"

namespace dorvent::liveops {

class Example;

/// The generator of player profiles, the country lookup and the nickname draws, which every
/// ranking of generated players needs in its scene.
void BuildProfiles(GameScene& scene);

/// Name tags that stand over the start of the course while the menu is up: the player's over the
/// knife, from the player's country, and three generated players' further on, turned to the camera.
Example& AddProfileTags(std::string playerName);

}  // namespace dorvent::liveops
