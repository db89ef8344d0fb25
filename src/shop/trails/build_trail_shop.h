#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::shop {

/// The trails on the player's knife, and their shop. Call it after BuildKnifeShop: there are none
/// beside the shop of categories.
void BuildTrailShop(GameScene& scene);

}  // namespace dorvent::shop
