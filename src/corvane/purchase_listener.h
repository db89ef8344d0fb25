#pragma once

#include <string_view>

#include "corvane/ostrel_settings.h"

namespace dorvent::corvane {

/// Hears of every product's purchases, so it must check the id. Implement it on a component.
/// A `reason` is one word, such as "UserCancelled".
class PurchaseListener {
 public:
  virtual void OnPurchaseComplete(const ProductInfo& productInfo) = 0;
  virtual void OnPurchaseFailure(std::string_view /*reason*/, const ProductInfo& /*productInfo*/) {}
  virtual void OnInitializeSuccess() {}
  virtual void OnInitializeFailure(std::string_view /*reason*/) {}

 protected:
  ~PurchaseListener() = default;
};

/// The reason given when the player backs out of a purchase, which is nobody's fault.
inline constexpr std::string_view kUserCancelled = "UserCancelled";

}  // namespace dorvent::corvane
