/*
 * Offers the gold skin of an item just unlocked, and grants it once the video is complete. Open()
 * keeps the item until OnRVComplete() needs it; an unfinished video only closes the popup.
 */
#include "shop/knives/gifts/gold_skin_popup.h"

#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/sound/sounds.h"
#include "engine/ui/image.h"
#include "screens/adverts/rv_button.h"
#include "shop/knives/items/shop_assets.h"

namespace dorvent::shop {

void GoldSkinPopup::Open(ShopItem& item) {
  const core::GoldSkinConfig& config = Remote().GoldSkinConfig;
  if (!config.enabled) return;
  rvButton->canDowngradeToFs = config.canDowngradeToFs;
  rvButton->fsAlwaysReplacesRV = config.fsAlwaysReplacesRV;
  // Shares ownership, so the item lasts while the video plays. It must already be held by a shared
  // pointer.
  _item = item.shared_from_this();
  skinImage->sprite = item.goldIcon;
  object().SetActive(true);
}

void GoldSkinPopup::Close() {
  object().SetActive(false);
}

void GoldSkinPopup::OnRVComplete(bool complete) {
  if (complete && _item) {
    // The item is marked, selected and stored before the events go out, so listeners find it gold.
    _item->isGold = true;
    _item->selectedItem->SetMyValue(_item->ID);
    Shared<ShopAssets>().goldItems.AddToGoldItems(*_item);
    _item->S_OnItemSelected->RaiseShopItem(*_item);
    Events().OnShopRefresh.RaiseInt(_item->ID);
    core::RequestSound("unlock");
  }
  Close();
}

void GoldSkinPopup::OnCreate() {
  rvButton->onRVCompleteCallBack.Add(this, &GoldSkinPopup::OnRVComplete);
}

}  // namespace dorvent::shop
