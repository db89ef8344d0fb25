#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::shop {

/// Gives the player its PlayerWeaponChanger and, unless the shop of categories is on, adds the shop
/// of whole knives in the current look. It needs the knife and the menu.
void BuildKnifeShop(GameScene& scene);

}  // namespace dorvent::shop
