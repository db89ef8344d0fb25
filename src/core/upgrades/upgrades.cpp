/*
 * Sells levels one at a time, at a price read from the curve at the current level.
 */
#include "core/upgrades/upgrades.h"

#include "core/coins/wallet.h"
#include "core/values/game_values.h"

namespace dorvent::core {

bool UpgradeScriptable::CanUpgrade() const {
  return currencyInt->Value >= Price();
}

void UpgradeScriptable::Upgrade() {
  // Payment comes first because raising the level changes what Price() returns. A failed payment
  // leaves the level alone.
  if (TryPay()) ManualForcedUpgrade();
  OnUpgradeTried.Invoke();
}

void UpgradeScriptable::ManualForcedUpgrade() {
  level->SetMyValue(SafeAdd(level->Value, 1));
}

bool UpgradeScriptable::TryPay() {
  // Only the wallet may change the coin balance.
  if (currencyInt == &Values().mainScore) return Coins().TrySpend(Price());
  if (!CanUpgrade()) return false;
  currencyInt->SetMyValue(SafeSubtract(currencyInt->Value, Price()));
  return true;
}

}  // namespace dorvent::core
