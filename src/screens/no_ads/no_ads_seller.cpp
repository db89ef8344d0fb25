/*
 * Holds the purchase steps that the sellers share. Initialisation supplies the product's id,
 * PurchaseNoAds marks the purchase as begun here, and the first report afterwards clears that
 * mark.
 */
#include "screens/no_ads/no_ads_seller.h"

#include <utility>

#include "core/sound/sounds.h"
#include "corvane/corvane.h"
#include "engine/scene/device.h"
#include "platform/log.h"

namespace dorvent::screens {

void NoAdsSeller::PurchaseNoAds() {
  if (!_isInitialized) return;
  // Set before the call, so that even an immediate answer finds the mark.
  _isPurchaseTriggered = true;
  Corvane::Purchase(_noAdsProductID);
}

corvane::AnalyticsProviders NoAdsSeller::AnalyticsProvider() {
  using enum corvane::AnalyticsProvider;
  return {GameAnalytics, OstrelAnalytics, AppAnalytics};
}

void NoAdsSeller::OnInitializeSuccess() {
  _isInitialized = true;
  _noAdsProductID = Corvane::Settings().NoAdsBundleId;
}

void NoAdsSeller::OnInitializeFailure(std::string_view /*reason*/) {
  _isInitialized = false;
}

void NoAdsSeller::ReportSuccess(std::string_view analyticsEvent) {
  // Reads and clears the mark in one step, so a second answer to the same purchase is not counted
  // again.
  if (!std::exchange(_isPurchaseTriggered, false)) return;
  Corvane::TrackCustomEvent(analyticsEvent, {}, {}, AnalyticsProvider());
  core::RequestSound("purchase");
}

void NoAdsSeller::ReportFailure(std::string_view reason) {
  if (!std::exchange(_isPurchaseTriggered, false)) return;
  LogWarning("The no-ads purchase did not go through: {}", reason);
  // A player who cancelled hears no sound, though the log still gets the reason.
  if (reason != corvane::kUserCancelled) core::RequestSound("denied");
}

void NoAdsSeller::LeaveStore() {
  Corvane::UnregisterPurchaseDelegate(*this);
  Prefs().Save();
}

}  // namespace dorvent::screens
