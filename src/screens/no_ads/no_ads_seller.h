#pragma once

#include <string>
#include <string_view>

#include "corvane/analytics_provider.h"
#include "corvane/purchase_listener.h"

namespace dorvent::screens {

/// What the popup and the banner strip share: buying the no-ads product, and telling a purchase
/// that began here from one that began elsewhere.
class NoAdsSeller : public corvane::PurchaseListener {
 public:
  /// Nothing until the store is initialised.
  void PurchaseNoAds();

 protected:
  ~NoAdsSeller() = default;

  static corvane::AnalyticsProviders AnalyticsProvider();

  void OnInitializeSuccess() override;
  void OnInitializeFailure(std::string_view reason) override;

  // These end a purchase that began here, and do nothing otherwise.
  void ReportSuccess(std::string_view analyticsEvent);
  void ReportFailure(std::string_view reason);

  /// For when the seller is destroyed.
  void LeaveStore();

  bool _isInitialized = false;
  std::string _noAdsProductID;

 private:
  bool _isPurchaseTriggered = false;
};

}  // namespace dorvent::screens
