#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "corvane/purchase_listener.h"
#include "engine/scene/handle.h"

namespace dorvent::corvane {

class StandIn;

/// Test purchases, kept in the preferences so that each is stored together with what it granted.
class Store final {
 public:
  explicit Store(StandIn& sdk) : sdk_(sdk) {}

  /// Whether a purchase that the player confirms goes through.
  bool paymentsSucceed = true;

  void Register(PurchaseListener& listener);
  void Unregister(PurchaseListener& listener);
  void AnnounceInitialization();

  std::optional<ProductInfo> Find(std::string_view productId) const;
  bool AreAdsRemoved() const;
  void Purchase(std::string_view productId);
  void Restore();

 private:
  bool IsOpen() const;
  void TellInitialization(PurchaseListener& listener) const;
  /// In the next frame. An empty `failure` is a success.
  void Finish(ProductInfo product, std::string_view failure);
  void Deliver(ProductInfo product, std::string_view failure);
  template <class Tell>
  void TellListeners(Tell tell);

  StandIn& sdk_;
  std::vector<Handle<PurchaseListener>> listeners_;
  bool announced_ = false;
};

}  // namespace dorvent::corvane
