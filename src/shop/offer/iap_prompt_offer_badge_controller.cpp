/*
 * Shows or hides the bundle's badge together with its countdown, and trades the badge for the open
 * offer on a click.
 */
#include "shop/offer/iap_prompt_offer_badge_controller.h"

#include "engine/ui/text.h"
#include "shop/offer/iap_prompt_offer_manager.h"

namespace dorvent::shop {

void IAPPromptOfferBadgeController::ActivateBadge(bool active) {
  panelObject->SetActive(active);
  // Stopped in either case, so that showing the badge twice does not leave two countdowns writing
  // to one label.
  _badgeCounterCoroutine.Stop();
  if (!active) return;
  _badgeCounterCoroutine = StartRoutine(CountDown(
      IAPPromptOfferManager::Instance()->window(),
      [this](const std::string& left) { timeText->SetText(left); },
      [this] { panelObject->SetActive(false); }));
}

void IAPPromptOfferBadgeController::OnClick_Badge() {
  IAPPromptOfferManager::Instance()->ShowOffer();
  ActivateBadge(false);
}

}  // namespace dorvent::shop
