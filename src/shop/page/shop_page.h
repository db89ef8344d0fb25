#pragma once

#include "engine/ui/kit.h"
#include "gameplay/game_scene.h"
#include "screens/makeover/menu_tabs.h"

namespace dorvent::shop {

inline const Vec2 kShopButtonSize{460, 130};

/// What the screens of all shops have: a stage for the chosen item above a card for the tiles.
struct ShopPage {
  /// Inactive at first.
  Object& root;
  Object& stage;
  /// Square, and empty like its caption.
  ui::Widget<ui::ModelView> preview;
  ui::TextWidget caption;
  ui::ImageWidget card;
  /// A row along the bottom of the card.
  Object& buttons;
};

/// In the current look. Where the menu has no `tab`, the title leaves room for a close button.
ShopPage BuildShopPage(GameScene& scene, std::string name, ui::Words title, screens::MenuTab tab);
ui::ButtonWidget AddShopCloseButton(Object& root, std::string name);

}  // namespace dorvent::shop
