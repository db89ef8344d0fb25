#pragma once

#include "core/managers/singleton_mb.h"
#include "corvane/native_ad_view.h"

namespace dorvent::screens {

/// The native advert of the promotional slot. Go through PromoHelper to show or hide it.
class NativeSquareController final : public core::SingletonMB<NativeSquareController> {
 public:
  bool IsEnabled() const;
  void Show();
  void Hide();

  Handle<corvane::NativeAdView> _nativeAd;

 private:
  void OnCreate() override { Hide(); }
};

}  // namespace dorvent::screens
