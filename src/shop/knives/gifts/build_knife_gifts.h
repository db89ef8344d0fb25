#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::shop {

/// The free first knife and the offer of gold skins, for whichever KnifeShop the scene has.
void BuildKnifeGifts(GameScene& scene);

}  // namespace dorvent::shop
