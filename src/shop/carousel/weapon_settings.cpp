/*
 * Holds the unlock state of the carousel's weapons, turns it into JSON for the save and back, and
 * advances it by one step per call of AddProgress.
 */
#include "shop/carousel/weapon_settings.h"

#include <algorithm>

#include "engine/data/json.h"

namespace dorvent::shop {

WeaponSettings::WeaponSettings(core::SaveSlot& slot, int knifeId)
    : knifeId(knifeId), name_(slot.name()) {
  // The defaults depend on name_, which is already set here, and are in place before the slot gets
  // hold of this object.
  ResetMyData();
  slot.Bind(*this);
}

core::SaveDataHolder WeaponSettings::GetMyData() const {
  const Json record = Json::Object(
      {{"unlocked", unlocked}, {"reported", reported}, {"unlockProgression", unlockProgression}});
  return {name_, record.Dump()};
}

void WeaponSettings::SetMyData(const core::SaveDataHolder& loadedData) {
  const Json record = Json::Parse(loadedData.jsondata, name_);
  // Assigns only the saved base part, leaving knifeId and weaponImg alone. A key missing from the
  // record reads as false or 0.
  WeaponSettingsSavable::operator=({record.Get("unlocked", false), record.Get("reported", false),
                                    record.Get("unlockProgression", 0.0f)});
}

void WeaponSettings::ResetMyData() {
  const bool isEveryones = name_ == "Gun_Settings";
  WeaponSettingsSavable::operator=({isEveryones, isEveryones, isEveryones ? kComplete : 0});
}

void Arsenal::AddProgress() {
  constexpr float kPerLevel = 10;
  // Only the first locked weapon gains, so a weapon starts filling once those before it are
  // unlocked; with none locked, nothing happens.
  const auto next = std::ranges::find(weapons, false, &WeaponSettings::unlocked);
  if (next == weapons.end()) return;
  next->unlockProgression =
      std::clamp(next->unlockProgression + kPerLevel, 0.0f, WeaponSettings::kComplete);
  // The exact comparison works because clamp returns kComplete itself at the limit: from 0, the
  // tenth call unlocks the weapon.
  next->unlocked = next->unlockProgression == WeaponSettings::kComplete;
}

}  // namespace dorvent::shop
