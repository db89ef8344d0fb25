/*
 * Hides the mission's indicator and the promotional slot while a page or a popup is open, and
 * brings them back on closing. A page differs from a popup in hiding the slot twice, so its
 * closing call has a tween to kill.
 */
#include "screens/makeover/ui_makeover_v1_5_manager.h"

#include "core/features/feature_manager.h"
#include "screens/makeover/promo_slot.h"
#include "services/progression_services.h"

namespace dorvent::screens {

bool UIMakeoverV1_5Manager::IsFeatureActive() {
  return core::IsUIMakeoverActive();
}

void UIMakeoverV1_5Manager::HideFeaturesUI(bool excludeSingularMission) {
  const auto mission = Find<services::SingularMissionService>();
  if (mission && !excludeSingularMission) mission->MissionIndicator().SetActive(false);
}

void UIMakeoverV1_5Manager::ShowFeaturesUI(bool singularMissionEnabled) {
  const auto mission = Find<services::SingularMissionService>();
  // Also deactivates the indicator if the mission has ended in the meantime.
  if (mission && singularMissionEnabled) mission->MissionIndicator().SetActive(mission->IsActive());
}

void UIMakeoverV1_5Manager::OnFullScreenPageOpen() {
  if (!IsFeatureActive()) return;
  HideFeaturesUI(false);
  _delayedPromoHide = HidePromoTwice(this);
}

void UIMakeoverV1_5Manager::OnFullScreenPageClose() {
  // Killed before ShowPromo runs in OnPopupTabClose, or a quick close would be followed by the
  // late hiding.
  _delayedPromoHide.Kill();
  OnPopupTabClose();
}

void UIMakeoverV1_5Manager::OnPopupTabOpen() {
  if (!IsFeatureActive()) return;
  HideFeaturesUI(false);
  HidePromo();
}

void UIMakeoverV1_5Manager::OnPopupTabClose() {
  if (!IsFeatureActive()) return;
  ShowFeaturesUI(true);
  ShowPromo();
}

}  // namespace dorvent::screens
