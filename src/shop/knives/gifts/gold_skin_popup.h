#pragma once

#include "engine/scene/component.h"
#include "shop/knives/items/shop_item.h"

namespace dorvent::engine::ui {
class Image;
}

namespace dorvent::screens {
class RVButton;
}

namespace dorvent::shop {

/// Offers an item's gold skin for a video. Its object is the popup, which is inactive while closed.
class GoldSkinPopup final : public Component {
 public:
  /// Does nothing while gold skins are off.
  void Open(ShopItem& item);
  void Close();
  void OnRVComplete(bool complete);

  Handle<screens::RVButton> rvButton;
  Handle<ui::Image> skinImage;

 private:
  void OnCreate() override;

  ShopItemPtr _item;
};

}  // namespace dorvent::shop
