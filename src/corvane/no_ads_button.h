#pragma once

#include "corvane/purchase_listener.h"
#include "engine/scene/component.h"

namespace dorvent::corvane {

/// Makes the ui::Button on its object sell the no-ads product, and deactivates the object once
/// adverts are removed or if nothing can be bought.
class NoAdsButton final : public Component, public PurchaseListener {
 private:
  void OnStart() override;
  void OnPurchaseComplete(const ProductInfo&) override { HideIfPointless(); }

  void Buy();
  void HideIfPointless();
};

}  // namespace dorvent::corvane
