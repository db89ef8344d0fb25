/*
 * Ties a button to the no-ads purchase and hides it when there is nothing left to sell.
 */
#include "corvane/no_ads_button.h"

#include "corvane/corvane.h"
#include "engine/ui/button.h"

namespace dorvent::corvane {

void NoAdsButton::OnStart() {
  object().GetComponent<ui::Button>()->onClick.Add(this, &NoAdsButton::Buy);
  Corvane::RegisterPurchaseDelegate(*this);
  HideIfPointless();
}

void NoAdsButton::Buy() {
  Corvane::TrackNoAdsClick();
  Corvane::Purchase(Corvane::Settings().NoAdsBundleId);
}

// Asks the store instead of checking the product id, so any completed purchase may trigger it.
void NoAdsButton::HideIfPointless() {
  if (Corvane::AreAdsRemoved() || !Corvane::IsIAPEnabled()) object().SetActive(false);
}

}  // namespace dorvent::corvane
