/*
 * Shows or hides the promotional slot if the scene has one. A caller of HidePromoTwice keeps the
 * returned tween and kills it before showing the slot again.
 */
#include "screens/makeover/promo_slot.h"

#include "engine/scene/component.h"
#include "services/screen_services.h"

namespace dorvent::screens {

void ShowPromo() {
  if (auto promo = Find<services::PromoService>()) promo->Show();
}

void HidePromo() {
  if (auto promo = Find<services::PromoService>()) promo->Hide();
}

Tween HidePromoTwice(const Owner& owner) {
  constexpr float kSecondHideDelay = 0.5f;
  HidePromo();
  return DelayedCall(owner, kSecondHideDelay, HidePromo);
}

}  // namespace dorvent::screens
