#pragma once

#include "engine/scene/component.h"
#include "shop/carousel/weapon_settings.h"

namespace dorvent::engine::ui {
class Button;
class Image;
}  // namespace dorvent::engine::ui

namespace dorvent::shop {

/// The carousel's strip of cards, which are its object's children, with the big picture of the one
/// in the middle.
class ShopItemsHandler final : public Component {
 public:
  void SelectWeapon() { selectedWeapon.SetMyValue(inShopSelectedItem.Value); }
  /// An index that no weapon has is ignored.
  void SelectedItemChanged(int index);

  /// Builds the card of a weapon.
  std::function<void(Object& card, const WeaponSettings& weapon)> weaponDisplayImg;
  Handle<ui::Image> bigWeaponSpriteHolder;
  Handle<ui::Button> selectButton;
  float xDistanceOfElements = 500;

 private:
  void OnEnable() override;
  void OnDisable() override { inShopSelectedItem.MyValueChanged.RemoveAllOf(this); }

  std::array<WeaponSettings, 3>& existingWeapons = Shared<Arsenal>().weapons;
  core::IntValue& inShopSelectedItem = Shared<Arsenal>().inShopSelectedItem;
  core::IntValue& selectedWeapon = Values().selectedWeapon;
};

}  // namespace dorvent::shop
