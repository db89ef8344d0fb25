/*
 * Finds the button even if it is inactive, and unregisters it so that the store keeps no listener
 * that is gone.
 */
#include "screens/no_ads/fix_no_ads_button.h"

#include "corvane/corvane.h"
#include "corvane/no_ads_button.h"

namespace dorvent::screens {

void FixNoAdsButton::OnDestroy() {
  const auto button = object().GetComponentInChildren<corvane::NoAdsButton>(Inactive::Include);
  if (button) Corvane::UnregisterPurchaseDelegate(*button);
}

}  // namespace dorvent::screens
