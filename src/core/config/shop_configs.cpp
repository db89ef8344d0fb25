#include "core/config/shop_configs.h"

#include "corvane/remote_item.h"

namespace dorvent::core {

void EconomyConfig::VisitFields(corvane::FieldVisitor& field) {
  field("NewEconomy", NewEconomy);
  field("EndMulitpliers", EndMulitpliers);
  field("KnivesPrices", KnivesPrices);
}

void EconomyBalanceEconomyConfig::VisitFields(corvane::FieldVisitor& field) {
  field("EndMulitpliers", EndMulitpliers);
  field("KnivesPrices", KnivesPrices);
}

void GoldSkinConfig::VisitFields(corvane::FieldVisitor& field) {
  field("enabled", enabled);
  field("canDowngradeToFs", canDowngradeToFs);
  field("fsAlwaysReplacesRV", fsAlwaysReplacesRV);
}

void FirstKnifeUnlockChangeConfig::VisitFields(corvane::FieldVisitor& field) {
  field("UnlockLevel", UnlockLevel);
  field("UseRv", UseRv);
}

}  // namespace dorvent::core
