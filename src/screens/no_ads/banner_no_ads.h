#pragma once

#include "engine/scene/component.h"
#include "screens/no_ads/no_ads_seller.h"

namespace dorvent::engine::ui {
class Button;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// The strip above the banner that sells the no-ads product, until adverts are removed.
class BannerNoAds final : public Component, public NoAdsSeller {
 public:
  static constexpr std::string_view NoAdsPurchasedAnalyticsEvent = "BannerRemoveAdsNoAdsPurchased";

  Handle<ui::Button> _purchaseButton;
  Handle<ui::Rect> bigParentRect;

 private:
  void OnStart() override;
  void OnDestroy() override { LeaveStore(); }
  void OnPurchaseComplete(const corvane::ProductInfo& productInfo) override;
  void OnPurchaseFailure(std::string_view reason, const corvane::ProductInfo& productInfo) override;

  void SetBottomBannerHeight();
  void Close();
};

}  // namespace dorvent::screens
