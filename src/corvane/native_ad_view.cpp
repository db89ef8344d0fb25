/*
 * Builds the square on the first update, then matches its visibility to advert availability on
 * each one.
 */
#include "corvane/native_ad_view.h"

#include "corvane/screens/screens.h"
#include "corvane/stand_in.h"

namespace dorvent::corvane {

void NativeAdView::Update() {
  if (!square_) square_ = BuildNativeAd(object());
  square_->SetActive(Shared<StandIn>().CanAdvertise());
}

}  // namespace dorvent::corvane
