/*
 * Switches between a screen's classic and made-over objects by activating and deactivating lists
 * of them.
 */
#include "screens/makeover/look_switchers.h"

#include "core/features/feature_manager.h"

namespace dorvent::screens {

void SetAllActive(const ObjectList& objects, bool active) {
  for (const Handle<Object>& object : objects) {
    if (object) object->SetActive(active);
  }
}

void LookSwitcher::HideOtherLook() const {
  SetAllActive(core::IsUIMakeoverActive() ? oldUIElements : newUIElements, false);
}

// In the classic look the old objects are left as they are; nothing activates them here.
void UIMakeoverFeaturesController::OnEnable() {
  HideOtherLook();
  if (core::IsUIMakeoverActive()) SetAllActive(newUIElements, true);
}

}  // namespace dorvent::screens
