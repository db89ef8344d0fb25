/*
 * Fills the bundle's prize slots and price texts. The public Prepare methods differ only in the
 * icon and words that they pass to the private one.
 */
#include "shop/offer/iap_prompt_offer_item_handler.h"

#include "core/localization/localized.h"
#include "corvane/ostrel_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dorvent::shop {

void IAPPromptOfferItemController::PrepareKnife(ui::Sprite icon) {
  Prepare(std::move(icon), Localized("offer.new_knife"));
}

void IAPPromptOfferItemController::PrepareTrail(ui::Sprite icon) {
  Prepare(std::move(icon), Localized("offer.new_trail"));
}

void IAPPromptOfferItemController::PrepareCoin(int amount) {
  // Thousands are cut, not rounded: 950 shows as "950" and 2500 as "2K".
  Prepare(coinIcon, amount < 1000 ? std::to_string(amount) : fmt::format("{}K", amount / 1000));
}

void IAPPromptOfferItemController::PrepareNoAds() {
  Prepare(noAdsIcon, Localized("offer.no_ads"));
}

bool IAPPromptOfferItemController::IsCoin() const {
  // A slot does not store its kind. It is known by its icon, so no other prize may use coinIcon.
  return itemImage->sprite == coinIcon;
}

void IAPPromptOfferItemController::Prepare(ui::Sprite icon, ui::Words description) {
  itemImage->sprite = std::move(icon);
  itemDescription->SetText(std::move(description));
}

void IAPPromptOfferItemHandler::ShowPrices(const corvane::ProductInfo& product,
                                           int discountPercent) {
  // The store's price is what remains after the discount, so dividing by the remaining share gives
  // the earlier price. At 60 percent the share is 0.4, and 4.00 becomes 10.00. At 100 percent the
  // share is zero, and the text is left empty.
  const float paidShare = 1 - static_cast<float>(discountPercent) / 100;
  priceText->SetText(paidShare > 0 ? fmt::format("<s color=#FC5A37> {:.2f} {}  </s> ",
                                                 product.price / paidShare, product.isoCurrencyCode)
                                   : "");
  discountedPriceText->SetText(product.PriceText());
  discountText->SetText(fmt::format("{}%", discountPercent));
}

}  // namespace dorvent::shop
