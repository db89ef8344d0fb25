/*
 * Opens a chest on a click, as long as it is closed and a key is left. It picks the prize, pays
 * coins itself or marks an item as unlocked, tells its listeners, and only then spends the key and
 * asks for a save.
 */
#include "shop/chests/shop_page_item_handler.h"

#include "core/coins/wallet.h"
#include "core/events/game_events.h"
#include "core/sound/sounds.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"

namespace dorvent::shop {

void ShopPageItemHandler::SetConsumable(ProductPtr /*product*/) {
  img_icon->sprite = spr_ChestIconClosed;
  opened_ = false;
}

void ShopPageItemHandler::OnButtonClickedInvoker() {
  if (opened_) return;
  if (chestKeys.Value <= 0) return core::RequestSound("denied");
  opened_ = true;

  // The key in use is still counted, so 1 means the last one. With three keys, two chests pay
  // coins and the third draws an item, or coins too if nothing is locked any more.
  if (const ShopItemPtr prize = chestKeys.Value == 1 ? DrawLockedItem() : nullptr) {
    prize->unlocked = true;
    const ui::Sprite& spr_Rewarded = prize->MyIconSprite();
    img_icon->sprite = spr_Rewarded;
    onItemWon.Invoke(*prize);
  } else {
    const int coins =
        randomMoneyValue.at(Rng().Range(0, static_cast<int>(randomMoneyValue.size())));
    Coins().Add(coins);
    img_icon->sprite = rewardsMoney;
    onMoneyWon.Invoke(coins);
  }
  chestKeys.Add(-1);
  Events().OnTriggerSave.RaiseEmpty();
}

ShopItemPtr ShopPageItemHandler::DrawLockedItem() const {
  // A copy, since the list is shared by all the chests.
  std::vector<ShopItemPtr> locked = chestPageItems->myItems;
  std::erase_if(locked, [](const ShopItemPtr& item) { return item->unlocked; });
  return locked.empty() ? nullptr : locked[Rng().Range(0, static_cast<int>(locked.size()))];
}

}  // namespace dorvent::shop
