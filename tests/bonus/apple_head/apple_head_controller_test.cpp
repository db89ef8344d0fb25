/*
 * Checks when the bonus ending takes the place of a level's finish, what it records, and how
 * cutting its apples and head changes the score. Start builds a controller with bare prefabs for a
 * given level; a test then calls the cuts or SwapFinish itself and reads the shared Values. Those
 * outlast a controller, so the record and the stack carry over from one ending to the next. Loops
 * destroy each controller and run frames before they start another.
 */
#include "bonus/apple_head/apple_head_controller.h"

#include <limits>

#include <gmock/gmock.h>

#include "bonus/apple_head/apple_head_facial_expression.h"
#include "core/config/remote_configuration.h"
#include "engine/scene/find.h"
#include "engine/scene/shared.h"
#include "gameplay/cutting/knife_target.h"
#include "gameplay/tags.h"
#include "support/engine_test.h"

namespace dorvent::bonus {
namespace {

class EndingTest : public test::EngineTest {
 protected:
  EndingTest() {
    config().S2Config.IsAppleHeadEndingEnabled = true;
    Values().appleHeadLastLevel.SetMyValue(0);
    Values().appleHeadMultiplierStack.SetMyValue(1);
    Values().inGameScore.SetMyValue(0);
  }

  static core::RemoteConfiguration& config() { return Shared<core::RemoteConfiguration>(); }

  /// A controller made for that stored level, with a finish to put the ending in place of.
  AppleHeadController& Start(int level) {
    // Set before the controller exists, so that it finds the right level however early it looks.
    Values().playerLevel.SetMyValue(level);
    auto& controller = NewObject("AppleHeadController").Add<AppleHeadController>();
    controller.endingPrefab = {"Ending", [](Object& root) {
                                 root.AddChild("Exit");
                                 Object& spot = root.AddChild("Spot");
                                 spot.AddChild("AppleHolder").SetLocalPosition({0, 4, 0});
                                 spot.AddChild("HeadHolder");
                               }};
    controller.applePrefab = {
        "Apple", [](Object& root) { root.AddChild("Target").Add<gameplay::KnifeTarget>(); }};
    controller.headPrefab = {"Head", [](Object& root) {
                               root.AddChild("Model");
                               root.AddChild("Face").Add<AppleHeadFacialExpression>();
                             }};
    RunFrames();
    return controller;
  }

  /// The ending's apples, bottom first.
  static std::vector<Handle<gameplay::KnifeTarget>> Apples() {
    auto apples = FindAll<gameplay::KnifeTarget>();
    // Sorted so that no test relies on the order in which targets are found. With two endings,
    // apples at the same height come next to each other.
    std::ranges::sort(apples, {}, [](const auto& apple) { return apple->object().position().y; });
    return apples;
  }

  static void Finish(std::string name) {
    NewObject(std::move(name)).SetTag(gameplay::tags::kFinish).SetPosition({0, 0, 100});
  }
};

// Levels are stored from 0 but the record counts from 1, so an ending is due when level + 1 equals
// record + 4. Stored level 3 with record 0 gives 4 = 4, and level 4 with record 1 gives 5 = 5.
// Level 5 with record 1 gives 6, which is past it: being late does not start an ending.
TEST_F(EndingTest, RunsAtTheFirstLevelAndThenWhenTheLevelReachesTheLastOnePlusTheInterval) {
  struct Case {
    const char* name;
    int level;  ///< Stored, from 0.
    int lastLevel = 0;
    int initialLevel = 1;
    bool on = true;
    bool active = false;
  } const cases[] = {
      {.name = "the first level", .level = 0, .active = true},
      {.name = "before the interval", .level = 2},
      {.name = "the interval from no record", .level = 3, .active = true},
      {.name = "the last level plus the interval", .level = 4, .lastLevel = 1, .active = true},
      {.name = "past it", .level = 5, .lastLevel = 1},
      {.name = "before its first level", .level = 0, .initialLevel = 3},
      {.name = "its first level", .level = 2, .initialLevel = 3, .active = true},
      {.name = "switched off", .level = 0, .on = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config().S2Config.IsAppleHeadEndingEnabled = c.on;
    config().AppleheadConfig.InitialLevel = c.initialLevel;
    Values().appleHeadLastLevel.SetMyValue(c.lastLevel);
    AppleHeadController& controller = Start(c.level);
    EXPECT_EQ(controller.IsActive(), c.active);
    controller.object().Destroy();
    RunFrames();
  }
}

TEST_F(EndingTest, OverFortyWonLevelsItRunsAtTheIntervalsOfItsRecord) {
  // Without the fix, the record follows the multiples of the interval between endings, which
  // skips the fifth level; with it, the record moves on only at the endings.
  const std::vector<int> without{1, 8, 12, 16, 20, 24, 28, 32, 36, 40};
  const std::vector<int> with{1, 5, 9, 13, 17, 21, 25, 29, 33, 37};
  for (const bool fix : {false, true}) {
    SCOPED_TRACE(fix ? "with the fix" : "without the fix");
    config().S7Config.IsMiniGameBugFixEnabled = fix;
    Values().appleHeadLastLevel.SetMyValue(0);
    std::vector<int> endings;
    // With the switch off, winning the fourth level records 4, so the next ending is due at 8 and
    // not at 5. With it on, the record stays at 1 until the fifth level is won, then becomes 5,
    // and so on in steps of 4.
    for (int level = 0; level < 40; ++level) {
      AppleHeadController& controller = Start(level);
      if (controller.IsActive()) endings.push_back(level + 1);
      // Raised before SetLastLevel, which thereby records the level just won as counted from 1.
      Values().playerLevel.SetMyValue(level + 1);
      controller.SetLastLevel();
      controller.object().Destroy();
      RunFrames();
    }
    EXPECT_EQ(endings, fix ? with : without);
  }
}

TEST_F(EndingTest, RecordsTheLevelWonAsTheSwitchesSay) {
  struct Case {
    const char* name;
    bool active;
    bool fix;
    int won;  ///< From 1.
    int lastLevel;
    int recorded;
  } const cases[] = {
      {"an ending", true, false, 6, 1, 6},
      {"a multiple of the interval", false, false, 8, 1, 8},
      {"no multiple", false, false, 7, 1, 1},
      {"with the fix, the first level", false, true, 1, 0, 1},
      {"with the fix, a due level that passed without it", false, true, 9, 4, 9},
      {"with the fix, before it is due", false, true, 7, 4, 4},
  };
  // In the last two rows the ending is due at 4 + 4: winning 9 is beyond that and is recorded,
  // winning 7 is not and leaves the 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config().S7Config.IsMiniGameBugFixEnabled = c.fix;
    AppleHeadController& controller = Start(0);
    // Set by hand, so that the row decides it and not the level given to Start.
    controller.isActive = c.active;
    Values().appleHeadLastLevel.SetMyValue(c.lastLevel);
    Values().playerLevel.SetMyValue(c.won);
    controller.SetLastLevel();
    EXPECT_EQ(Values().appleHeadLastLevel.Value, c.recorded);
    controller.object().Destroy();
    RunFrames();
  }
}

TEST_F(EndingTest, ReplacesOnlyTheUsualFinishWithAHeadCarryingTheStack) {
  Finish("EndsHolder(Clone)");
  Finish("EndsHolder(Clone)");
  // Its name differs from the usual finish's, so this one has to stay.
  Finish("EndsHolderVariant(Clone)");
  Values().appleHeadMultiplierStack.SetMyValue(3);
  AppleHeadController& controller = Start(0);
  controller.SwapFinish();
  RunFrames();
  EXPECT_FALSE(FindObject("EndsHolder(Clone)")) << "both are put away";
  EXPECT_TRUE(FindObject("EndsHolderVariant(Clone)"));
  EXPECT_EQ(FindAll<AppleHeadFacialExpression>().size(), 2u);
  EXPECT_EQ(controller.expressionHandlers.size(), 2u);
  const auto apples = Apples();
  ASSERT_EQ(apples.size(), 6u);
  EXPECT_NEAR(apples[0]->object().position().y, 4, 1e-4);
  // Each of the two heads carries three apples. Sorted by height they pair up: 0 and 1 are the
  // lowest, 4 and 5 the highest, two offsets above them.
  EXPECT_NEAR(apples[4]->object().position().y, 4 + controller.appleOffset * 2, 1e-4);
  EXPECT_TRUE(apples[0]->ignorePopup);
  EXPECT_NEAR(apples[0]->object().position().z, 100, 1e-4);
}

// The head divides by 2n after n apples: three take 300 to 2400, and 2400 / 6 is 400. One and two
// apples both end at 300, since 600 / 2 = 1200 / 4, so the gain begins with the third.
TEST_F(EndingTest, ApplesDoubleTheScoreAndAHeadCutDividesByTwiceTheApples) {
  struct Case {
    int apples;
    int after;
  } const cases[] = {{1, 300}, {2, 300}, {3, 400}, {4, 600}, {5, 960}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.apples);
    AppleHeadController& controller = Start(0);
    Values().inGameScore.SetMyValue(300);
    for (int i = 0; i < c.apples; ++i)
      controller.CutApple();
    EXPECT_EQ(Values().appleBonusValue.Value, 1 << c.apples);
    EXPECT_EQ(Values().inGameScore.Value, 300 << c.apples);
    controller.CutHead();
    controller.CutHead();
    EXPECT_EQ(Values().inGameScore.Value, c.after) << "a second cut of the head counts for nothing";
    controller.object().Destroy();
    RunFrames();
  }
}

TEST_F(EndingTest, TheStackGrowsByOneForEachEndingWithAnAppleUpToItsMostAndFallsAtTheHead) {
  std::vector<int> stacks;
  for (int ending = 0; ending < 6; ++ending) {
    AppleHeadController& controller = Start(0);
    // Two apples are cut in each ending, yet the stack must rise by only one.
    controller.CutApple();
    controller.CutApple();
    stacks.push_back(Values().appleHeadMultiplierStack.Value);
    controller.object().Destroy();
    RunFrames();
  }
  EXPECT_THAT(stacks, testing::ElementsAre(2, 3, 4, 5, 5, 5));

  AppleHeadController& controller = Start(0);
  controller.CutHead();
  EXPECT_EQ(Values().appleHeadMultiplierStack.Value, 1);
  controller.object().Destroy();
  RunFrames();

  // A save that holds nothing sensible still stands one apple on the head.
  Values().appleHeadMultiplierStack.SetMyValue(-4);
  Finish("EndsHolder(Clone)");
  Start(0).SwapFinish();
  EXPECT_EQ(Apples().size(), 1u);
  // The stored value has been corrected as well, not only the number of apples.
  EXPECT_EQ(Values().appleHeadMultiplierStack.Value, 1);
}

TEST_F(EndingTest, AHeadCutBeforeAnyAppleLeavesTheScoreAndIgnoresLaterApples) {
  AppleHeadController& controller = Start(0);
  int onlyHead = 0;
  int heads = 0;
  controller.headCutEvent.Add([&] { ++heads; });
  controller.onlyHeadCutEvent.Add([&] { ++onlyHead; });
  Values().inGameScore.SetMyValue(120);
  // Closes the ending: the apple cut after it changes neither the score nor the count of cut
  // apples.
  controller.CutHead();
  controller.CutApple();
  EXPECT_EQ(Values().inGameScore.Value, 120);
  EXPECT_EQ(heads, 1);
  EXPECT_EQ(onlyHead, 1);
  EXPECT_EQ(Values().appleCutCount.Value, 0);
}

TEST_F(EndingTest, ALongRunOfApplesStopsAtTheLargestScoreAndNeverGoesNegative) {
  constexpr int kMost = std::numeric_limits<int>::max();
  AppleHeadController& controller = Start(0);
  Values().inGameScore.SetMyValue(250);
  // The score reaches the largest int at the 24th apple, as 250 x 2^23 still fits and 250 x 2^24
  // does not. The bonus gets there at the 31st, with 2^31.
  for (int i = 0; i < 40; ++i) {
    controller.CutApple();
    ASSERT_GT(Values().inGameScore.Value, 0) << "after " << i + 1 << " apples";
    ASSERT_GT(Values().appleBonusValue.Value, 0);
  }
  EXPECT_EQ(Values().inGameScore.Value, kMost);
  EXPECT_EQ(Values().appleBonusValue.Value, kMost);
  controller.CutHead();
  // The divisor is 2 x 40, so apples cut after the score had stopped growing still count in it.
  // The exact quotient is about 26843545.6, which is rounded up here and not cut off.
  EXPECT_EQ(Values().inGameScore.Value, 26843546) << "the largest int / 80";
}

}  // namespace
}  // namespace dorvent::bonus
