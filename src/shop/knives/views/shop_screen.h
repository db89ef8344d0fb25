#pragma once

#include "engine/scene/handle.h"

namespace dorvent::engine {
class Object;
}

namespace dorvent::engine::ui {
class ModelView;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::gameplay {
struct GameScene;
}

namespace dorvent::shop {

class KnifeShop;
class PageTabsHandler;

/// The parts of the shop's screen that its two kinds of shop fill differently.
struct ShopScreen {
  /// Inactive while the shop is closed.
  Handle<Object> root;
  Handle<PageTabsHandler> tabs;
  /// Empty, like its caption.
  Handle<ui::ModelView> preview;
  Handle<ui::Text> caption;
};

/// Builds the screen in the current look, with its entrance on the menu, and wires it to the shop.
/// What the roulette awards goes into the shop's store.
ShopScreen BuildShopScreen(gameplay::GameScene& scene, KnifeShop& shop);

}  // namespace dorvent::shop
