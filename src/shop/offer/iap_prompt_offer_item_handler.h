#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace dorvent::engine::ui {
class Button;
class Image;
class Text;
class Words;
}  // namespace dorvent::engine::ui

namespace dorvent::corvane {
struct ProductInfo;
}

namespace dorvent::shop {

/// Shows one thing that the bundle holds.
class IAPPromptOfferItemController final : public Component {
 public:
  void PrepareKnife(ui::Sprite icon);
  void PrepareTrail(ui::Sprite icon);
  void PrepareCoin(int amount);
  void PrepareNoAds();
  void DisableItem() { object().SetActive(false); }
  bool IsCoin() const;

  Handle<ui::Image> itemImage;
  Handle<ui::Text> itemDescription;
  ui::Sprite coinIcon = ui::Icon::Coin;
  ui::Sprite noAdsIcon = "📺";

 private:
  void Prepare(ui::Sprite icon, ui::Words description);
};

/// The slots and texts of the bundle's popup or page, on the object that is shown and hidden.
class IAPPromptOfferItemHandler final : public Component {
 public:
  /// With the price before the discount struck through, if there can have been one.
  void ShowPrices(const corvane::ProductInfo& product, int discountPercent);

  /// No adverts, the coins and the trail.
  std::vector<Handle<IAPPromptOfferItemController>> smallItemsList;
  Handle<IAPPromptOfferItemController> bigItemController;
  Handle<ui::Text> priceText;
  Handle<ui::Text> discountedPriceText;
  Handle<ui::Text> discountText;
  Handle<ui::Text> timerText;
  Handle<ui::Button> noThanksButton;
};

}  // namespace dorvent::shop
