/*
 * Wires the strip's button to the store when it starts, or closes the strip at once if it is not
 * wanted, and closes it later when a purchase has removed the adverts.
 */
#include "screens/no_ads/banner_no_ads.h"

#include "core/features/feature_manager.h"
#include "corvane/corvane.h"
#include "engine/ui/button.h"

namespace dorvent::screens {

void BannerNoAds::OnStart() {
  // Leaving before the lines below means that a strip closed here has no click handler and is not
  // registered with the store.
  if (!FeatureManager::Config().BannerNoAds.IsEnabled() || Corvane::AreAdsRemoved()) return Close();
  SetBottomBannerHeight();
  _purchaseButton->onClick.Add(this, [this] { PurchaseNoAds(); });
  Corvane::RegisterPurchaseDelegate(*this);
}

void BannerNoAds::OnPurchaseComplete(const corvane::ProductInfo& productInfo) {
  if (productInfo.productId == _noAdsProductID) ReportSuccess(NoAdsPurchasedAnalyticsEvent);
  // The store's bundle removes them too.
  if (Corvane::AreAdsRemoved()) Close();
}

void BannerNoAds::OnPurchaseFailure(std::string_view reason,
                                    const corvane::ProductInfo& productInfo) {
  if (productInfo.productId == _noAdsProductID) ReportFailure(reason);
}

void BannerNoAds::SetBottomBannerHeight() {
  if (!Corvane::IsBannerAvailable()) return;
  // Keeps x and lifts the whole strip clear of the banner; without a banner it stays where it was
  // built.
  bigParentRect->SetAnchoredPosition({bigParentRect->anchoredPosition().x, Corvane::kBannerHeight});
}

void BannerNoAds::Close() {
  bigParentRect->object().SetActive(false);
  object().SetActive(false);
}

}  // namespace dorvent::screens
