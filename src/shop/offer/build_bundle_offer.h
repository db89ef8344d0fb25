#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::shop {

/// The timed store bundle, if it is switched on. Call it after BuildTrailShop: there is none beside
/// the shop of categories.
void BuildBundleOffer(GameScene& scene);

}  // namespace dorvent::shop
