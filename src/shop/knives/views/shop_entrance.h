#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::shop {

class KnifeShop;

/// Gives the shop's screen its ways in and out: the menu's tab, or else a badge and a close button.
void AddShopEntrance(GameScene& scene, Object& screen, KnifeShop& shop);
/// As a click on its entrance would.
void OpenKnifeShop(const KnifeShop& shop);

}  // namespace dorvent::shop
