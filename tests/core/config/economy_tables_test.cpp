/*
 * Reads the knife prices and end multipliers under each economy switch.
 */
#include "core/config/economy_tables.h"

#include "core/config/remote_configuration.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using EconomyTables = test::EngineTest;

TEST_F(EconomyTables, TheBalancedEconomyGoesBeforeTheNewOneAndNeitherLeavesNoTable) {
  // With both switches off the tables are empty, so callers can't index them unchecked.
  EXPECT_TRUE(EconomyBalanceManager::KnivesPrices().empty());
  EXPECT_TRUE(EconomyBalanceManager::EndMulitpliers().empty());

  Shared<RemoteConfiguration>().EconomyConfig.NewEconomy = true;
  EXPECT_EQ(EconomyBalanceManager::KnivesPrices()[1], 25000);
  EXPECT_EQ(EconomyBalanceManager::EndMulitpliers().back(), 50);

  // NewEconomy stays on, so 5000 and 20 show that the balanced tables win.
  Shared<RemoteConfiguration>().S6Config.IsEconomyBalanceEnabled = true;
  EXPECT_EQ(EconomyBalanceManager::KnivesPrices()[1], 5000);
  EXPECT_EQ(EconomyBalanceManager::EndMulitpliers().back(), 20);
}

}  // namespace
}  // namespace dorvent::core
