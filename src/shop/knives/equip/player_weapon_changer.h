#pragma once

#include <vector>

#include "core/managers/singleton_mb.h"
#include "engine/scene/template.h"
#include "services/shop_services.h"

namespace dorvent::shop {

class ShopDataCategories;
class ShopItem;

/// Puts the selected knife's model on the player. It sits on the player's holder.
class PlayerWeaponChanger final : public core::SingletonMB<PlayerWeaponChanger>,
                                  public services::WeaponService {
 public:
  /// The default knife while the shop is off. Changes nothing if the scene has no shop.
  void SetPlayerWeapon() override;
  /// Puts that item on; with none, leaves the holder empty.
  void OnShopItemUnlocked(ShopItem* item);
  /// Equips again, in a bonus level only.
  void CheckBonusLevel();
  /// Places the selection again, without raising Update.
  void ReinstantiateSameWeapon();
  /// For debugging: steps through `weapons`.
  void ChangeWeapon();

  /// A whole knife has been placed. It is the holder's last child: the one before it is inactive,
  /// and goes at the end of the frame.
  Callbacks<> Update;
  Handle<Object> weaponHolder;
  std::vector<Template> weapons;
  Template defaultKnife;
  std::vector<int> defaultKnifePartIds{100, 200, 300};

 private:
  void ClearHolder();
  void _InstantiateDefaultKnife();
  void _BuildCompositeWeapon();
  Object& EquipComposite(const ShopDataCategories& shop, const std::vector<int>& partIds);
  Object& Equip(const Template& model);

  std::size_t counter = 0;
};

}  // namespace dorvent::shop
