/*
 * Keeps the model in the player's holder in step with the selection, either as one whole knife or
 * as a composite of parts. Most paths clear the holder, then go through Equip, which records the
 * template as the equipped knife before placing it. Update is raised only when OnShopItemUnlocked
 * has placed a whole knife.
 */
#include "shop/knives/equip/player_weapon_changer.h"

#include "core/config/remote_configuration.h"
#include "gameplay/knife/equipped_knife.h"
#include "shop/categories/shop_data_categories.h"
#include "shop/knives/shop_data.h"

namespace dorvent::shop {

void PlayerWeaponChanger::SetPlayerWeapon() {
  if (!Values().useShop.Value) {
    ClearHolder();
    _InstantiateDefaultKnife();
  } else if (const auto sd = Find<ShopData>()) {
    OnShopItemUnlocked(sd->GetItemById(Values().selectedKnife.Value).get());
  } else if (Find<ShopDataCategories>()) {
    // No item is needed, as a composite is put together from the shop's selected IDs.
    OnShopItemUnlocked(nullptr);
  }
}

void PlayerWeaponChanger::OnShopItemUnlocked(ShopItem* item) {
  // Marked before the item is asked for its model below.
  if (item && Shared<ShopAssets>().goldItems.Holds(item->ID)) item->isGold = true;
  ClearHolder();
  if (Remote().RemoteSettings.useShopCategories) return _BuildCompositeWeapon();
  if (!item || !Find<ShopData>()) return;
  Equip(item->myGameObject());
  Update.Invoke();
}

void PlayerWeaponChanger::CheckBonusLevel() {
  if (Values().bonusLevelActive.Value) SetPlayerWeapon();
}

void PlayerWeaponChanger::ReinstantiateSameWeapon() {
  const auto sd = Find<ShopData>();
  const ShopItemPtr item = sd ? sd->GetItemById(Values().selectedKnife.Value) : nullptr;
  // Checked before the holder is cleared, so that an ID the shop doesn't know leaves the present
  // knife in place.
  if (sd && !item) return;
  ClearHolder();
  if (!sd) return _BuildCompositeWeapon();
  Equip(item->myGameObject());
}

void PlayerWeaponChanger::ChangeWeapon() {
  if (weapons.empty()) return;
  ClearHolder();
  Equip(weapons[counter]);
  // Wraps around: with three weapons the index runs 0, 1, 2, 0.
  counter = (counter + 1) % weapons.size();
}

void PlayerWeaponChanger::ClearHolder() {
  for (Object* model : weaponHolder->children()) {
    // Destruction waits for the end of the frame, so without being deactivated the old model would
    // show together with the new one.
    model->SetActive(false).Destroy();
  }
}

void PlayerWeaponChanger::_InstantiateDefaultKnife() {
  if (const auto sdc = Find<ShopDataCategories>()) {
    EquipComposite(*sdc, defaultKnifePartIds);
  } else {
    Equip(defaultKnife);
  }
}

void PlayerWeaponChanger::_BuildCompositeWeapon() {
  const auto sdc = Find<ShopDataCategories>();
  if (sdc) sdc->ShowInPreview(EquipComposite(*sdc, sdc->SelectedIds()));
}

Object& PlayerWeaponChanger::EquipComposite(const ShopDataCategories& shop,
                                            const std::vector<int>& partIds) {
  std::vector<Template> parts;
  for (const int id : partIds) {
    // An unknown ID is left out: if 200 isn't found among 100, 200 and 300, the knife is built
    // from two parts.
    if (const ShopItemPtr part = shop.GetItemById(id)) parts.push_back(part->myGameObject());
  }
  const Template composite{
      "CompositeWeapon", [parts](Object& root) {
        root.SetName("CompositeWeapon").SetLocalRotation(Euler(0, kCompositeYaw, 0));
        for (const Template& part : parts) {
          Instantiate(part, &root);
        }
      }};
  return Equip(composite);
}

Object& PlayerWeaponChanger::Equip(const Template& model) {
  Shared<gameplay::EquippedKnife>().model = model;
  return Instantiate(model, weaponHolder.get());
}

}  // namespace dorvent::shop
