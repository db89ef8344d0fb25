#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::shop {

class KnifeShop;

/// Whether the menu has a tab bar, from which the shop opens.
bool HasTabBar();

/// Gives the shop's screen its ways in and out: the tab, or else a badge and a close button.
void AddShopEntrance(GameScene& scene, Object& screen, KnifeShop& shop);

}  // namespace dorvent::shop
