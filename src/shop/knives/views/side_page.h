#pragma once

#include "engine/ui/kit.h"
#include "gameplay/game_scene.h"

namespace dorvent::shop {

/// Puts a badge "<name>Button" on the menu, which opens a full page with a title and a close
/// button. `fill` gives the page the rest when it is first opened.
ui::ButtonWidget AddSidePage(GameScene& scene, const std::string& name, ui::Sprite icon,
                             ui::Words title, void (*fill)(Object& page));

}  // namespace dorvent::shop
