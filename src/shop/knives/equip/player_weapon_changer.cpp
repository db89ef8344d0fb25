#include "shop/knives/equip/player_weapon_changer.h"

#include "gameplay/knife/equipped_knife.h"
#include "shop/knives/shop_data.h"

namespace dorvent::shop {

void PlayerWeaponChanger::SetPlayerWeapon() {
  if (!Values().useShop.Value) {
    ClearHolder();
    _InstantiateDefaultKnife();
  } else if (const auto sd = Find<ShopData>()) {
    OnShopItemUnlocked(sd->GetItemById(Values().selectedKnife.Value).get());
  }
}

void PlayerWeaponChanger::OnShopItemUnlocked(ShopItem* item) {
  if (item && Shared<ShopAssets>().goldItems.Holds(item->ID)) item->isGold = true;
  ClearHolder();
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
  if (!item) return;
  ClearHolder();
  Equip(item->myGameObject());
}

void PlayerWeaponChanger::ChangeWeapon() {
  if (weapons.empty()) return;
  ClearHolder();
  Equip(weapons[counter]);
  counter = (counter + 1) % weapons.size();
}

void PlayerWeaponChanger::ClearHolder() {
  for (Object* model : weaponHolder->children()) {
    model->SetActive(false).Destroy();
  }
}

void PlayerWeaponChanger::_InstantiateDefaultKnife() {
  Equip(defaultKnife);
}

void PlayerWeaponChanger::Equip(const Template& model) {
  Instantiate(model, weaponHolder.get());
  Shared<gameplay::EquippedKnife>().model = model;
}

}  // namespace dorvent::shop
