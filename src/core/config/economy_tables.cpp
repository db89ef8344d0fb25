/*
 * Picks which remote price and multiplier lists apply, by one rule for both. The public getters
 * hand over the two candidates, and ActiveTable returns one of them or an empty span. The spans
 * own nothing, so they are good only while the remote lists stay as they are.
 */
#include "core/config/economy_tables.h"

#include "core/config/remote_configuration.h"
#include "core/features/feature_manager.h"

namespace dorvent::core {
namespace {

std::span<const int> ActiveTable(std::span<const int> balanced, std::span<const int> renewed) {
  if (EconomyBalanceManager::IsFeatureActive()) return balanced;
  // The empty span is spelled out because both branches of the conditional need a common type.
  return Remote().EconomyConfig.NewEconomy ? renewed : std::span<const int>();
}

}  // namespace

bool EconomyBalanceManager::IsFeatureActive() {
  return IsEconomyBalanceActive();
}

std::span<const int> EconomyBalanceManager::KnivesPrices() {
  return ActiveTable(Remote().EconomyBalanceEconomyConfig.KnivesPrices,
                     Remote().EconomyConfig.KnivesPrices);
}

std::span<const int> EconomyBalanceManager::EndMulitpliers() {
  return ActiveTable(Remote().EconomyBalanceEconomyConfig.EndMulitpliers,
                     Remote().EconomyConfig.EndMulitpliers);
}

}  // namespace dorvent::core
