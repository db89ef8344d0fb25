/*
 * Answers whether something else on the menu comes before a popup that opens by itself. The
 * services are looked up at each call, and one that is not in the scene counts as a no.
 */
#include "screens/makeover/right_of_way.h"

#include "core/features/feature_manager.h"
#include "engine/scene/component.h"
#include "services/bonus_services.h"
#include "services/liveops_services.h"
#include "services/pet_service.h"
#include "services/screen_services.h"

namespace dorvent::screens {

bool IsPetInFront() {
  const auto pets = Find<services::PetService>();
  return pets && (pets->IsTutorialStart() || pets->IsOnAvatarScreen());
}

// Once the player has joined the event this stays false, even if the event could still be enabled.
bool IsCommunityPopupDue() {
  const auto event = Find<services::CommunityEventsService>();
  return core::IsCommunityEventsActive() && event && !event->IsPlayerJoinedEvent() &&
         event->FeatureCanEnable();
}

bool IsFeaturePopupDue() {
  const auto firstKnife = Find<services::FirstKnifeUnlockService>();
  return IsPetInFront() || (firstKnife && firstKnife->IsNeedToShow()) || IsCommunityPopupDue();
}

bool IsWheelLevelUnderWay() {
  const auto wheel = Find<services::WheelOfFortuneService>();
  return wheel && wheel->IsLevelActive();
}

}  // namespace dorvent::screens
