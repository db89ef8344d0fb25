#pragma once

#include <array>
#include <string>

#include "core/values/game_values.h"
#include "engine/ui/sprite.h"

namespace dorvent::shop {

/// What the save holds of a weapon.
struct WeaponSettingsSavable {
  bool unlocked = false;
  bool reported = false;
  float unlockProgression = 0;  ///< Percent.
};

/// One card of the carousel.
class WeaponSettings final : public WeaponSettingsSavable, public core::ISaveDataHolderJson {
 public:
  static constexpr float kComplete = 100;

  WeaponSettings(core::SaveSlot& slot, int knifeId);

  core::SaveDataHolder GetMyData() const override;
  void SetMyData(const core::SaveDataHolder& loadedData) override;
  void ResetMyData() override;

  const int knifeId;  ///< The authored ID of the knife that it stands for.
  ui::Sprite weaponImg;

 private:
  std::string name_;
};

/// The carousel's weapons, in order. Reached through Shared<Arsenal>().
struct Arsenal {
  /// Brings the first locked weapon a level nearer.
  void AddProgress();

  std::array<WeaponSettings, 3> weapons{
      {{Values().firstWeapon, 0}, {Values().secondWeapon, 7}, {Values().thirdWeapon, 10}}};
  /// The card in the middle.
  core::IntValue inShopSelectedItem{"InShopSelectedItem"};
};

}  // namespace dorvent::shop
