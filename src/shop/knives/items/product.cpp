/*
 * Settles affordability by ownership and unlock type first, asking the wallet only for locked coin
 * items.
 */
#include "shop/knives/items/product.h"

#include "core/coins/wallet.h"

namespace dorvent::shop {

bool IsAffordable(const IProduct& product) {
  return !product.Unlocked() && product.MyUnlockedType() == UnlockType::CurrencyUnlock &&
         Coins().CanAfford(product.myPrice());
}

}  // namespace dorvent::shop
