/*
 * Builds the weapon cards along the strip and keeps the big picture and the select button in step
 * with the card in the middle.
 */
#include "shop/carousel/shop_items_handler.h"

#include "engine/animation/object_tweens.h"
#include "engine/ui/kit.h"

namespace dorvent::shop {

void ShopItemsHandler::OnEnable() {
  // Starting at the child count keeps a second enabling from adding the cards again: with three
  // present, the loop ends at once.
  for (int k = object().childCount(); k < std::ssize(existingWeapons); ++k) {
    const float x = xDistanceOfElements * static_cast<float>(k);
    weaponDisplayImg(ui::Node(object(), "Card").Centered({}).At({x, 0}), existingWeapons[k]);
  }
  inShopSelectedItem.MyValueChanged.Add(this, &ShopItemsHandler::SelectedItemChanged);
  // Subscribing reports only later changes, so the current card is shown by hand.
  SelectedItemChanged(inShopSelectedItem.Value);
}

void ShopItemsHandler::SelectedItemChanged(int index) {
  if (index < 0 || index >= std::ssize(existingWeapons)) return;
  const WeaponSettings& weapon = existingWeapons[index];
  selectButton->interactable = weapon.unlocked;
  bigWeaponSpriteHolder->sprite = weapon.weaponImg;

  Object& picture = bigWeaponSpriteHolder->object();
  // Ends a growth still running from the previous card before the scale restarts at 0.5.
  KillTweens(picture);
  TweenScale(picture.SetLocalScale(0.5f), 1, 0.3f).SetEase(Ease::Linear);
}

}  // namespace dorvent::shop
