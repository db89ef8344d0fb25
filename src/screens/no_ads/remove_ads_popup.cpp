/*
 * Shows the popup on its listed levels and tells the caller when it is over. TryShow checks the
 * conditions, keeps the caller's callback and enables the canvas; Close disables the canvas and
 * hands control back through that callback. A purchase, a failed purchase and the close button all
 * end in Close. Hiding works on the canvas alone, so the component stays registered with the
 * store.
 */
#include "screens/no_ads/remove_ads_popup.h"

#include <algorithm>
#include <utility>

#include "corvane/corvane.h"
#include "engine/scene/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/modifiers.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"

namespace dorvent::screens {
namespace {

// In real seconds; with the fade, the close button can be pressed after 2.25.
constexpr float kCloseDelay = 2;
constexpr float kCloseFadeSeconds = 0.25f;

}  // namespace

int RemoveAdsPopup::ShowsNumber() {
  return Prefs().GetInt(ShowsNumberKey);
}

bool RemoveAdsPopup::TryShow(int level, Action callback) {
  const auto popup = Instance();
  if (!popup || !popup->_isInitialized || !popup->CanBeShown(level)) {
    // A refusal still calls back, so the caller's flow goes on, and the level is not marked as
    // shown and may be tried again.
    if (callback) callback();
    return false;
  }
  popup->_shownLevels.push_back(level);
  // Stored before Enable, which invokes OnOpened: a listener that closes the popup there still
  // reaches the callback.
  popup->_callback = std::move(callback);
  popup->Enable(true);

  Prefs().SetInt(ShowsNumberKey, SafeAdd(ShowsNumber(), 1));
  // The count is stored first, so the event includes this showing: after 4 earlier ones it reports
  // 5.
  Corvane::TrackCustomEvent(PopupShownAnalyticsEvent,
                            Json::Object({{"shows_number", std::to_string(ShowsNumber())}}), {},
                            AnalyticsProvider());
  return true;
}

void RemoveAdsPopup::AddCondition(std::function<bool()> condition) {
  Instance()->_showConditions.push_back(std::move(condition));
}

bool RemoveAdsPopup::IsActive() const {
  return _canvas->enabled();
}

bool RemoveAdsPopup::CanBeShown(int level) const {
  // With 9 in the list, level 9 passes once and level 10 never does. With no conditions added, the
  // last check holds.
  return !Corvane::AreAdsRemoved() && std::ranges::count(_levels, level) > 0 &&
         std::ranges::count(_shownLevels, level) == 0 && CheckShowConditions();
}

void RemoveAdsPopup::Close() {
  Enable(false);
  OnClosed.Invoke();
  // The callback is taken out before it is called, so it runs once, and a new one stored during
  // the call is not wiped.
  if (const Action callback = std::exchange(_callback, {})) callback();
}

void RemoveAdsPopup::OnCreate() {
  _canvas = object().GetComponent<ui::Canvas>();
  _canvas->SetEnabled(false);
  object().KeepAcrossLoads();
  Corvane::RegisterPurchaseDelegate(*this);
}

void RemoveAdsPopup::OnInitializeSuccess() {
  // The base class must go first: it sets the product id that the price is looked up by.
  NoAdsSeller::OnInitializeSuccess();
  _price->SetText(Corvane::GetLocalizedProductPrice(_noAdsProductID));
}

void RemoveAdsPopup::OnPurchaseComplete(const corvane::ProductInfo& productInfo) {
  if (!IsActive() || productInfo.productId != _noAdsProductID) return;
  // Reports nothing if the purchase began at another seller, but the popup closes all the same.
  ReportSuccess(NoAdsPurchasedAnalyticsEvent);
  Close();
}

void RemoveAdsPopup::OnPurchaseFailure(std::string_view reason,
                                       const corvane::ProductInfo& productInfo) {
  if (!IsActive() || productInfo.productId != _noAdsProductID) return;
  ReportFailure(reason);
  Close();
}

bool RemoveAdsPopup::CheckShowConditions() const {
  return std::ranges::all_of(_showConditions, [](const auto& holds) { return holds(); });
}

void RemoveAdsPopup::Enable(bool isEnabled) {
  _canvas->SetEnabled(isEnabled);
  // Stops a fade left from an earlier opening, which would otherwise make the button pressable too
  // soon.
  closeButtonFade_.Kill();
  if (!isEnabled) return;

  _closeButton->alpha = 0;
  _closeButton->interactable = false;
  closeButtonFade_ = Sequence(this)
                         .AppendInterval(kCloseDelay)
                         .Append(ui::TweenFade(*_closeButton, 1, kCloseFadeSeconds))
                         .SetUnscaled()
                         .OnComplete([this] { _closeButton->interactable = true; });
  OnOpened.Invoke();
}

}  // namespace dorvent::screens
