#pragma once

#include "corvane/purchase_listener.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "shop/knives/items/shop_item.h"
#include "shop/trails/trail_item_model.h"

namespace dorvent::shop {

class IAPPromptOfferItemHandler;

/// Fills, shows and sells the bundle: the last locked prize knife, the last locked trail, coins and
/// an end to adverts.
class IAPPromptOfferPageController final : public Component, public corvane::PurchaseListener {
 public:
  /// Call it before either way of showing. With nothing to offer, neither opens anything.
  void Prepare();
  /// On the menu.
  void Show();
  /// After a win.
  void ShowFullPageOffer();
  /// Ignored during a purchase.
  void OnClickNoThanks();
  void PurchaseOffer();

  void OnPurchaseComplete(const corvane::ProductInfo& productInfo) override;
  void OnPurchaseFailure(std::string_view reason, const corvane::ProductInfo& productInfo) override;
  void OnInitializeSuccess() override;
  void OnInitializeFailure(std::string_view reason) override;

  /// The popup or the full page: inactive, with an IAPPromptOfferItemHandler. It is only built when
  /// it is first needed.
  Template view;
  /// Where the classic look's coins fly to.
  Handle<Object> coinAnimationTarget;

 private:
  void PrepareItems();
  void Open();
  void StartTimer();
  void Hide();
  void FlyCoins() const;
  // These take the rest of the menu away, and bring it back.
  static void OnShow();
  static void OnClose();

  Handle<IAPPromptOfferItemHandler> itemHandler_;
  ShopItemPtr selectedShopItem;
  TrailItemPtr selectedTrailItem;
  TaskHandle _timerCoroutine;
  Tween noThanksDelay_;
  bool canShowOffer = true;
  bool _isClickedPurchase = false;
};

}  // namespace dorvent::shop
