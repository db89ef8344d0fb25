#include "shop/knives/equip/player_weapon_changer.h"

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
  Instantiate(item->myGameObject(), weaponHolder.get());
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
  Instantiate(item->myGameObject(), weaponHolder.get());
}

void PlayerWeaponChanger::ChangeWeapon() {
  if (weapons.empty()) return;
  ClearHolder();
  Instantiate(weapons[counter], weaponHolder.get());
  counter = (counter + 1) % weapons.size();
}

void PlayerWeaponChanger::ClearHolder() {
  for (Object* model : weaponHolder->children()) {
    model->SetActive(false).Destroy();
  }
}

void PlayerWeaponChanger::_InstantiateDefaultKnife() {
  Instantiate(defaultKnife, weaponHolder.get());
}

}  // namespace dorvent::shop
