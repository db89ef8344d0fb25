/*
 * Checks which level index gets built for a given player level, circle value and test mode. Each
 * level's template records its own index when it is built, so the list shows both the choice and
 * that just one level was built.
 */
#include "core/levels/levle_loader.h"

#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using LevleLoaderTest = test::EngineTest;

TEST_F(LevleLoaderTest, ChoosesThePlayersLevelThenLoopsAndObeysItsTestModes) {
  struct Case {
    int playerLevel;
    int circle;
    bool manual;
    bool range;
    int expected;
  };
  // There are ten levels, 0 to 9. Player level 8 is used directly; from 9 on the circle value
  // decides, and 10 or 1, outside 5 to 9, gives the loop start 5. In manual mode circle 3 moves on
  // to 4, and 4 goes back to 2.
  for (const Case& c : {Case{8, 0, false, false, 8},
                        {9, 7, false, false, 7},
                        {9, 10, false, false, 5},
                        {30, 1, false, false, 5},
                        {0, 3, true, true, 4},
                        {0, 4, true, true, 2},
                        {0, 4, true, false, 2}}) {
    std::vector<int> built;
    Assemble([&] {
      LevleLoader& loader = NewObject("Loader").Add<LevleLoader>();
      for (int i = 0; i < 10; ++i) {
        loader.levels.push_back({"Level", [&built, i](Object&) { built.push_back(i); }});
      }
      loader.loopStartLevel = 5;
      loader.minLevelToRepeat = 2;
      loader.maxLevelToRepeat = 4;
      loader.playerLevel.SetValue(c.playerLevel);
      loader.circleLevelValue.SetValue(c.circle);
      loader.manualLevelLoad = c.manual;
      loader.repeatMinMax = c.range;
    });
    EXPECT_EQ(built, std::vector{c.expected}) << c.playerLevel << ", " << c.circle;
  }
}

}  // namespace
}  // namespace dorvent::core
