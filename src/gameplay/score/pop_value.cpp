#include "gameplay/score/pop_value.h"

#include "core/features/feature_manager.h"
#include "engine/ui/text.h"
#include "gameplay/score/popup_value_display_handler.h"
#include "services/pet_service.h"

namespace dorvent::gameplay {
namespace {

bool IsFeedingPet() {
  if (!core::IsAnyAvatarActive()) return false;
  const auto pets = Find<services::PetService>();
  return pets && pets->CurrentFoodCount() < pets->CurrentFoodBucketSize();
}

}  // namespace

void PopValue::PopHere(int value, Vec3 worldPosition) {
  if (IsFeedingPet()) return;
  Object& popup = object().child(childCounter).SetActive(true);
  popup.GetComponent<PopupValueDisplayHandler>()->SetPopup(value, worldPosition);
  childCounter = (childCounter + 1) % object().childCount();
}

void PopValue::PopFeedback(const std::string& text) {
  Instantiate(popupValue, &*myRect).GetComponentInChildren<ui::Text>()->SetText(text);
}

}  // namespace dorvent::gameplay
