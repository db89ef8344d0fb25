/*
 * Checks the values an upgrade curve gives inside and outside its table, and that buying an
 * upgrade takes its price from the wallet.
 */
#include "core/upgrades/upgrades.h"

#include "core/coins/wallet.h"
#include "core/values/game_values.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using UpgradesTest = test::EngineTest;

template <class T>
UpgradeProgressionCurve<T> Diagonal() {
  // The step is (500 - 100) / 4 = 100, so levels 0 to 3 give 100, 200, 300 and 400.
  UpgradeProgressionCurve<T> curve;
  curve.lvlProgressionCurve = Curve::Between(0, 1);
  curve.numberOfLevels = 4;
  curve.startLevel = 100;
  curve.maxLevel = 500;
  return curve;
}

TEST_F(UpgradesTest, BeyondItsTableAnIntCurveGoesOnAndAFloatCurveStays) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Level 6 gives 700 as an int but stays at 400 as a float. The largest level is capped instead
  // of overflowing.
  for (const auto& [level, whole, real] :
       {std::tuple{-1, 100, 100.0f}, {3, 400, 400.0f}, {6, 700, 400.0f}, {kMost, kMost, 400.0f}}) {
    EXPECT_EQ(Diagonal<int>().GetValueAtLevel(level), whole) << level;
    EXPECT_EQ(Diagonal<float>().GetValueAtLevel(level), real) << level;
  }
}

TEST_F(UpgradesTest, AnUpgradeIsPaidAtThePriceOfTheLevelItLeaves) {
  IntValue level{"Level", 2};
  UpgradeProgressionCurveInt prices = Diagonal<int>();
  UpgradeScriptable upgrade{&Values().mainScore, &level, &prices};
  int tries = 0;
  upgrade.OnUpgradeTried.Add([&] { ++tries; });

  // Leaving level 2 costs 300: 250 is too little, and 310 leaves 10. The refused try counts as
  // well.
  Coins().Add(250);
  upgrade.Upgrade();
  EXPECT_EQ(level.Value, 2);
  Coins().Add(60);
  upgrade.Upgrade();
  EXPECT_EQ(level.Value, 3);
  EXPECT_EQ(Coins().balance(), 10);
  EXPECT_EQ(tries, 2);
}

}  // namespace
}  // namespace dorvent::core
