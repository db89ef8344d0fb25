/*
 * Copies the selected knife's shop icon to the image, at the start and at each call; without a
 * shop or an icon the picture stays as it was.
 */
#include "screens/worlds/progression_unlock_picture_provider.h"

#include "engine/ui/image.h"
#include "services/shop_services.h"

namespace dorvent::screens {

void ProgressionUnlockPictureProvider::OnKnifeUnlocked() {
  const auto shop = Find<services::KnifeShopService>();
  if (!shop) return;
  if (const ui::Sprite icon = shop->IconOfItem(selectedShopItemID.Value)) {
    knifeDisplayImage->sprite = icon;
  }
}

}  // namespace dorvent::screens
