/*
 * Checks that the tests for different level endings exclude one another through the shared game
 * values: switching one on displaces a rival, and switching one off leaves a rival alone.
 */
#include "core/features/game_ab_tests.h"
#include "core/values/game_values.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using ABTestTest = test::EngineTest;

TEST_F(ABTestTest, AFinishDisplacesTheOthersAndSwitchingOffClearsOnlyItsOwn) {
  GameABTests& tests = ABTests();
  EXPECT_FALSE(tests.UseBaseEnd.CheckABTestPass());

  tests.UseBaseEndMoneyMultiplier.RemoteActivation(true);
  tests.UseSpinWheelEnd.RemoteActivation(false);
  EXPECT_TRUE(tests.UseBaseEndMoneyMultiplier.CheckABTestPass());
  tests.UseBaseEndMoneyMultiplier.RemoteActivation(false);
  EXPECT_FALSE(Values().useBaseEndMoneyMultiplier.Value);
  // It failed at the start and passes now, so it came on along the way and survives the multiplier
  // being switched off.
  EXPECT_TRUE(tests.UseBaseEnd.CheckABTestPass());

  tests.UseSpinWheelEnd.RemoteActivation(true);
  EXPECT_FALSE(Values().useBaseEnd.Value);
  tests.UseBaseEnd.RemoteActivation(false);
  EXPECT_TRUE(tests.UseSpinWheelEnd.CheckABTestPass());
}

}  // namespace
}  // namespace dorvent::core
