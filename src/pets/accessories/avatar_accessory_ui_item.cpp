/*
 * Keeps the ownership of a row item in the preferences and shows it by switching its lock and its
 * selection mark.
 */
#include "pets/accessories/avatar_accessory_ui_item.h"

#include <fmt/format.h>

#include "engine/scene/device.h"

namespace dorvent::pets::avatar_v2 {
namespace {

// The number is the place in the row, where item 0 is none, so accessory 0 is stored under 1.
std::string UnlockedKey(int index) {
  return fmt::format("Avatar_Accessory_{}_IsUnlocked", index);
}

}  // namespace

bool AvatarAccessoryUIItem::IsUnlocked() const {
  return Prefs().GetInt(UnlockedKey(Index()), 0) == 1;
}

// Sets the preference without calling Prefs().Save(); OnAccessoryUnlockRV does that right after.
void AvatarAccessoryUIItem::MakeUnlocked() {
  Prefs().SetInt(UnlockedKey(Index()), 1);
  if (_lockImage) _lockImage->object().SetActive(false);
  MakeSelected(true);
}

void AvatarAccessoryUIItem::MakeSelected(bool onOff) {
  if (_selectedImage) _selectedImage->object().SetActive(onOff);
}

void AvatarAccessoryUIItem::OnStart() {
  _index = object().siblingIndex();
  if (_index == 0 && !IsUnlocked()) MakeUnlocked();
  if (IsUnlocked() && _lockImage) _lockImage->object().SetActive(false);
}

}  // namespace dorvent::pets::avatar_v2
