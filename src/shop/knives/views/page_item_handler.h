#pragma once

#include "engine/math/color.h"
#include "shop/knives/items/product.h"
#include "shop/knives/views/page_item.h"

namespace dorvent::engine::ui {
class Image;
class Particles;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::shop {

class SimpleCOlorBlip;

/// The tile of one product: it shows its state, and buys or selects it when pressed. Without a
/// product it does nothing.
class PageItemHandler final : public PageItem {
 public:
  void SetConsumable(ProductPtr product) override;
  /// Shows whether the product is owned, selected or affordable.
  void EnableSelection();
  void OnButtonClickedInvoker();
  /// Grants and selects the product.
  void OnboardingUnlock();
  /// Marks the product as owned, without a shop event and without selecting it.
  void CustomUnlock();
  void PlayConfetti();
  void SetNotificationMark(bool active);
  void RefreshVisual();
  /// Has the picture that a tile would show of `product` drawn in the coming frames, before its
  /// page view is made, on a page of `count` tiles.
  static void DrawIconAhead(const IProduct& product, std::size_t count, bool extraMoney);

  const ProductPtr& product() const { return myProduct; }
  bool itemUnlocked() const { return myProduct && myProduct->Unlocked(); }

  Handle<Object> img_selectionImage;
  Handle<Object> img_lockedShowPrice;
  Handle<Object> img_unlockedShowUse;
  Handle<ui::Image> img_background;
  /// The mark of what is affordable, in the made-over look.
  Handle<Object> img_buyable;
  Color selectedItemColor;
  Color normalItemColor;
  Color lockedItemColor;
  Handle<ui::Image> img_icon;
  Handle<Object> img_Lockedicon;
  Handle<Object> notificationObject;
  Handle<ui::Text> txt_price;
  Handle<ui::Particles> uiMakeoverConfettiParticles;
  Handle<SimpleCOlorBlip> scb;

 private:
  void OnEnable() override { EnableSelection(); }

  bool ShowsPrice() const;
  void AnswerPress(bool wasOwned);

  ProductPtr myProduct;
};

}  // namespace dorvent::shop
