#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::screens {

/// For the loader scene: the popup lasts the whole run.
void BuildRemoveAdsPopup();

/// The strip at the bottom right of the menu.
void BuildBannerNoAds(GameScene& scene);

}  // namespace dorvent::screens
