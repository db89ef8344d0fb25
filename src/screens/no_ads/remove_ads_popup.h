#pragma once

#include <functional>
#include <vector>

#include "core/managers/singleton_mb.h"
#include "engine/animation/tween.h"
#include "screens/no_ads/no_ads_seller.h"

namespace dorvent::engine::ui {
class Canvas;
class Group;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// Offers the no-ads product on chosen levels, once a run on each. It lasts the whole run, on an
/// object with a canvas.
class RemoveAdsPopup final : public core::SingletonMB<RemoveAdsPopup>, public NoAdsSeller {
 public:
  static constexpr std::string_view ShowsNumberKey = "RemoveAdsPopup_Shows_Number";
  static constexpr std::string_view PopupShownAnalyticsEvent = "RemoveAdsPopupShown";
  static constexpr std::string_view NoAdsPurchasedAnalyticsEvent = "RemoveAdsPopupNoAdsPurchased";

  /// How often it has been shown on this device.
  static int ShowsNumber();
  /// `callback` may be empty. It is called when the popup closes, or at once if it is not shown.
  static bool TryShow(int level, Action callback);
  static void AddCondition(std::function<bool()> condition);

  bool IsActive() const;
  bool CanBeShown(int level) const;
  void Close();

  std::vector<int> _levels;
  Handle<ui::Text> _price;
  Handle<ui::Group> _closeButton;
  Callbacks<> OnOpened;
  Callbacks<> OnClosed;

 private:
  void OnCreate() override;
  void OnDestroySpecific() override { LeaveStore(); }
  void OnInitializeSuccess() override;
  void OnPurchaseComplete(const corvane::ProductInfo& productInfo) override;
  void OnPurchaseFailure(std::string_view reason, const corvane::ProductInfo& productInfo) override;

  bool CheckShowConditions() const;
  void Enable(bool isEnabled);

  std::vector<std::function<bool()>> _showConditions;
  std::vector<int> _shownLevels;
  Handle<ui::Canvas> _canvas;
  Action _callback;
  Tween closeButtonFade_;
};

}  // namespace dorvent::screens
