#pragma once

#include <vector>

#include "core/values/game_values.h"
#include "engine/ui/sprite.h"
#include "shop/knives/items/page_scriptable_object.h"
#include "shop/knives/views/page_item.h"

namespace dorvent::engine::ui {
class Image;
}

namespace dorvent::shop {

/// One chest, which opens once, for a key. The last key wins an item; any other, coins.
class ShopPageItemHandler final : public PageItem {
 public:
  void SetConsumable(ProductPtr product) override;
  void OnButtonClickedInvoker();

  Handle<ui::Image> img_icon;
  ui::Sprite spr_ChestIconClosed;
  ui::Sprite rewardsMoney;
  std::vector<int> randomMoneyValue;
  const PageScriptableObject* chestPageItems = nullptr;

  /// The prize has been unlocked, and is still to be stored.
  Callbacks<ShopItem&> onItemWon;
  /// The coins have been paid.
  Callbacks<int> onMoneyWon;

 private:
  ShopItemPtr DrawLockedItem() const;

  core::IntValue& chestKeys = Values().currencyKeys;
  bool opened_ = false;
};

}  // namespace dorvent::shop
