/*
 * Pairs each shop field with its key for the visitor, and gives the numeric ones a lower and an
 * upper bound.
 */
#include "core/config/shop_configs.h"

#include "core/config/field_ranges.h"
#include "corvane/remote_item.h"

namespace dorvent::core {

void EconomyConfig::VisitFields(corvane::FieldVisitor& field) {
  field("NewEconomy", NewEconomy);
  // The floor is 1 for multipliers but 0 for prices, because the default price list itself begins
  // with 0.
  field.Within("EndMulitpliers", EndMulitpliers, 1, kMostMultiplier);
  field.Within("KnivesPrices", KnivesPrices, 0, kMostCoins);
}

// Uses the same keys and bounds as EconomyConfig; only the record they belong to differs.
void EconomyBalanceEconomyConfig::VisitFields(corvane::FieldVisitor& field) {
  field.Within("EndMulitpliers", EndMulitpliers, 1, kMostMultiplier);
  field.Within("KnivesPrices", KnivesPrices, 0, kMostCoins);
}

void GoldSkinConfig::VisitFields(corvane::FieldVisitor& field) {
  field("enabled", enabled);
  field("canDowngradeToFs", canDowngradeToFs);
  field("fsAlwaysReplacesRV", fsAlwaysReplacesRV);
}

void FirstKnifeUnlockChangeConfig::VisitFields(corvane::FieldVisitor& field) {
  field.Within("UnlockLevel", UnlockLevel, 0, kMostCount);
  field("UseRv", UseRv);
}

}  // namespace dorvent::core
