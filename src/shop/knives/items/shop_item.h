#pragma once

#include "shop/knives/items/product.h"

namespace dorvent::shop {

class SelectedShopItemBlade;
class ShopEvent;

/// A knife, or a part of one. Always held by a ShopItemPtr.
class ShopItem final : public IProduct, public std::enable_shared_from_this<ShopItem> {
 public:
  /// Links it to its page's assets, which Buy and Unlock need.
  void SetMeUp(core::IntValue& selected, ShopEvent& onUnlocked, ShopEvent& onSelected,
               UnlockType type, SelectedShopItemBlade& mySelected);

  int item_ID() const override { return ID; }
  const std::string& myName() const override { return Name; }
  int myPrice() const override { return Price; }
  std::shared_ptr<RenderTexture> myIcon() const override { return myTexture; }
  void SetMyIcon(std::shared_ptr<RenderTexture> texture) override { myTexture = texture; }
  const ui::Sprite& MyIconSprite() const override { return ShowsGold() ? goldIcon : icon; }
  const Template& myGameObject() const override { return ShowsGold() ? goldItem : item; }
  Callbacks<>& myOnClickedAction() override { return OnClickedAction; }
  UnlockType MyUnlockedType() const override { return unlockType; }
  core::IntValue* SelectedItem() const override { return selectedItem; }
  bool Unlocked() const override { return unlocked; }
  void SetUnlocked(bool value) override { unlocked = value; }
  bool Buyable() const override { return buyable; }
  void SetBuyable(bool value) override { buyable = value; }
  void Unlock() override;
  void Buy() override;
  IconPose GetMyRotPos() const override { return {}; }

  /// As authored. Saves, rewards and offers name knives by this one.
  int ID = 0;
  /// The same, once ShopData has set up its items.
  int initialAssignedId = -1;
  std::string Name;
  int Price = 0;
  Template item;
  Template goldItem;
  ui::Sprite icon;
  ui::Sprite goldIcon;
  bool unlocked = false;
  bool buyable = false;
  bool isGold = false;
  /// Runs when it is granted, or selected through Unlock.
  Callbacks<> OnClickedAction;

  UnlockType unlockType = UnlockType::CurrencyUnlock;
  ShopEvent* S_OnItemUnlocked = nullptr;
  ShopEvent* S_OnItemSelected = nullptr;
  SelectedShopItemBlade* mySelectedItem = nullptr;
  core::IntValue* selectedItem = nullptr;

 private:
  bool ShowsGold() const;

  std::shared_ptr<RenderTexture> myTexture;
};

using ShopItemPtr = std::shared_ptr<ShopItem>;

/// Holds the selected item. It outlives the scene.
class SelectedShopItemBlade final {
 public:
  const ShopItemPtr& MySelectedShopItem() const { return selected; }
  void SetMySelectedShopItem(ShopItemPtr item);

  /// The item may be null.
  Callbacks<const ShopItemPtr&> OnMyShopItemChanged;

 private:
  ShopItemPtr selected;
};

}  // namespace dorvent::shop
