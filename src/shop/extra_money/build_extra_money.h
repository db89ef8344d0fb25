#pragma once

#include "gameplay/game_scene.h"

namespace dorvent::engine::ui {
struct ButtonWidget;
}

namespace dorvent::shop {

/// Puts the offer of coins for a video on the knife shop's card. Call it after BuildKnifeShop.
void BuildExtraMoney(GameScene& scene);

/// The look of that offer, in either shop.
ui::ButtonWidget VideoCoinsButton(Object& parent, std::string name);

}  // namespace dorvent::shop
