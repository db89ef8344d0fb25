/*
 * Runs test purchases from the request to the listeners. Purchase checks the product and opens the
 * sheet, the sheet's ending calls Finish, and Finish puts off Deliver to the next frame; Deliver
 * writes the receipt, raises the event and tells the listeners. The outcome travels as a failure
 * text, empty for success. Receipts in the preferences are the record of what is owned.
 */
#include "corvane/store.h"

#include <algorithm>

#include <fmt/core.h>

#include "corvane/screens/screens.h"
#include "corvane/stand_in.h"
#include "engine/scene/device.h"
#include "engine/scene/guard.h"

namespace dorvent::corvane {
namespace {

constexpr std::string_view kUnavailable = "PurchasingUnavailable";
constexpr std::string_view kTransactionCountKey = "Corvane_Transactions";

std::string ReceiptKey(const ProductInfo& product) {
  return "Corvane_Purchase_" + product.productId;
}

// The count is stored, so numbering goes on across runs: after 4 purchases the next is "test-5".
// The product is changed in place, which is how listeners get to see the new id. Buying a product
// again overwrites its receipt.
void WriteReceipt(ProductInfo& product) {
  const int number = SafeAdd(Prefs().GetInt(kTransactionCountKey), 1);
  product.transactionId = fmt::format("test-{}", number);
  Prefs().SetInt(kTransactionCountKey, number);
  Prefs().SetString(ReceiptKey(product), product.transactionId);
  Prefs().Save();
}

}  // namespace

template <class Tell>
void Store::TellListeners(Tell tell) {
  // A listener may register or unregister others while it is being told.
  for (const Handle<PurchaseListener>& listener : std::vector(listeners_)) {
    // The loop walks a copy, so the current list is checked too: a listener that was unregistered
    // earlier in this round is skipped. One that was registered meanwhile is not in the copy and
    // is not told.
    if (listener && std::ranges::count(listeners_, listener) > 0) Guarded([&] { tell(*listener); });
  }
}

// Before the announcement a listener is only listed. After it, the listener hears the outcome
// within this call. Registering the same one twice neither lists nor tells it again.
void Store::Register(PurchaseListener& listener) {
  std::erase(listeners_, Handle<PurchaseListener>());
  if (std::ranges::count(listeners_, Handle(listener)) > 0) return;
  listeners_.emplace_back(listener);
  if (announced_) TellInitialization(listener);
}

void Store::Unregister(PurchaseListener& listener) {
  std::erase(listeners_, &listener);
}

void Store::AnnounceInitialization() {
  // Set before the round, because a listener that is registered during it is missed by the loop
  // and relies on Register to tell it.
  announced_ = true;
  TellListeners([this](PurchaseListener& listener) { TellInitialization(listener); });
}

// Depends on the setting alone, not on the network, so success can be reported while IsOpen is
// still false.
void Store::TellInitialization(PurchaseListener& listener) const {
  if (sdk_.settings.iapEnabled) {
    listener.OnInitializeSuccess();
  } else {
    listener.OnInitializeFailure(kUnavailable);
  }
}

bool Store::IsOpen() const {
  return sdk_.settings.iapEnabled && sdk_.IsConnected();
}

// Returns a copy with the state at this moment: `available` follows the connection and does not
// update later.
std::optional<ProductInfo> Store::Find(std::string_view productId) const {
  const ProductInfo* listed = sdk_.settings.FindProduct(productId);
  if (!listed) return std::nullopt;
  ProductInfo product = *listed;
  product.available = IsOpen();
  product.transactionId = Prefs().GetString(ReceiptKey(product));
  return product;
}

bool Store::AreAdsRemoved() const {
  return std::ranges::any_of(sdk_.settings.products, [](const ProductInfo& product) {
    return product.removesAds && Prefs().HasKey(ReceiptKey(product));
  });
}

void Store::Purchase(std::string_view productId) {
  const std::optional<ProductInfo> product = Find(productId);
  if (!product) return Finish({.productId = std::string(productId)}, "ProductUnavailable");
  // A refusal also goes through Finish, so listeners hear of it in the next frame and not from
  // within this call. An open modal screen refuses the purchase.
  if (!product->available || sdk_.modal.isOpen()) return Finish(*product, kUnavailable);

  Object& sheet = sdk_.modal.Open("PurchaseSheet", [this, product](bool accepted) {
    if (!accepted) return Finish(*product, kUserCancelled);
    // The connection may have dropped while the sheet was open, so it is asked for again.
    Finish(*product, paymentsSucceed && IsOpen() ? "" : "PaymentDeclined");
  });
  BuildPurchaseSheet(sheet, *product, sdk_.modal.Closer());
}

void Store::Finish(ProductInfo product, std::string_view failure) {
  // The text is copied, as the view may point at something that is gone by the next frame.
  sdk_.Later([this, product, failure = std::string(failure)] { Deliver(product, failure); });
}

void Store::Deliver(ProductInfo product, std::string_view failure) {
  const bool success = failure.empty();
  // Written before anyone is told, so a handler that asks AreAdsRemoved already gets the new
  // answer.
  if (success) WriteReceipt(product);
  sdk_.OnEvent.Invoke(
      {"purchase", product.productId, Json::Object({{"success", success}, {"reason", failure}})});
  TellListeners([&](PurchaseListener& listener) {
    if (success) {
      listener.OnPurchaseComplete(product);
    } else {
      listener.OnPurchaseFailure(failure, product);
    }
  });
}

void Store::Restore() {
  std::string_view outcome =
      IsOpen() ? "There is nothing to restore." : "The store is out of reach.";
  if (IsOpen() && AreAdsRemoved()) {
    outcome = "Your purchases are restored.";
    // Only the lasting part of a purchase comes back, or a bundle would pay its coins again.
    sdk_.Later([this, product = *Find(sdk_.settings.NoAdsBundleId)] {
      // Goes straight to the listeners and not through Deliver, so restoring writes no new receipt
      // and raises no purchase event.
      TellListeners([&](PurchaseListener& listener) { listener.OnPurchaseComplete(product); });
    });
  }
  // If another modal screen is open only the notice is dropped; the restored purchase still
  // reaches the listeners.
  if (!sdk_.modal.isOpen()) BuildNotice(sdk_.modal.Open("Notice"), outcome, sdk_.modal.Closer());
}

}  // namespace dorvent::corvane
