/*
 * Works the debug panel through a long press in a screen corner and checks which of its changes
 * hold after a restart or a killed process, then checks how render quality follows the frame rate.
 * Each test launches the game, acts through script commands and reads the outcome from values,
 * feature switches or state.
 */
#include "core/features/feature_manager.h"
#include "core/values/game_values.h"
#include "engine/render/quality.h"
#include "engine/scene/shared.h"
#include "journeys/journey.h"

namespace dorvent {
namespace {

class DebugTools : public test::Journey {
 protected:
  void HoldCorner(double seconds) { Do(fmt::format("press 0.92 0.04; wait {}; release", seconds)); }
};

TEST_F(DebugTools, OnlyALongHoldOpensThePanelAndTheLevelCanBeTyped) {
  Launch();
  // The hold that opens the panel lies between 1.5 and 2.2 seconds, so the first press must leave
  // it shut.
  HoldCorner(1.5);
  EXPECT_FALSE(SeesButton("CloseDebug"));
  HoldCorner(2.2);
  Do("click DebugLevel; type 11; click DebugGiveMoney; click DebugRestart; wait 0.1; until menu");
  EXPECT_EQ(State("level"), 11);
  EXPECT_EQ(State("coins"), 100000);
}

TEST_F(DebugTools, APresetOutlastsTheCohortAndARelaunch) {
  Launch();
  HoldCorner(2.2);
  Do("click DebugPresets; click DebugABSpinnWheel; wait 0.1; until menu; relaunch kill; until "
     "menu");
  EXPECT_TRUE(Values().useSpinWheelEnd.Value);
  EXPECT_FALSE(Values().useCutScoreMultiplier.Value);
  Do("play 1");
}

TEST_F(DebugTools, ASwitchOverrideOutlastsItsRowAndARelaunch) {
  Launch();
  HoldCorner(2.2);
  Do("click DebugFeatures; click DebugCombo; click CloseDebug; wait 0.1; until menu");
  EXPECT_TRUE(FeatureManager::Config().Combo.IsEnabled());
  Do("relaunch kill; until menu");
  EXPECT_TRUE(FeatureManager::Config().Combo.IsEnabled());
}

TEST_F(DebugTools, ATestButtonSwitchesOffTheTestsThatItDisturbs) {
  Launch({.cohort = "knife_fill"});
  // Has to be on at the start, or finding it off at the end would prove nothing about the button.
  ASSERT_TRUE(Values().useBaseEndMoneyMultiplier.Value);
  HoldCorner(2.2);
  Do("click DebugTests; click DebugUseSpinWheelEnd; click DebugRestart; wait 0.1; until menu");
  EXPECT_TRUE(Values().useSpinWheelEnd.Value);
  EXPECT_FALSE(Values().useBaseEnd.Value);
  EXPECT_FALSE(Values().useBaseEndMoneyMultiplier.Value);
}

TEST_F(DebugTools, LongEverySwitchOnAtOnceLeavesAGameThatCanBePlayed) {
  Launch();
  // Overrides are set without the panel; the relaunch then starts the game with all of them on.
  for (const core::Feature* feature : FeatureManager::Config().all()) {
    feature->SetDeviceOverride(true);
  }
  Do("relaunch kill; until menu; play 6");
  EXPECT_TRUE(FeatureManager::Config().Piggybank.IsEnabled());
  EXPECT_EQ(State("level"), 6);
}

using QualityControl = test::Journey;

TEST_F(QualityControl, ASlowMachineStepsDownALevelAtATimeAndRemembers) {
  Launch({.fps = 30});
  const int first = Shared<Quality>().level();
  Do("play 1");
  EXPECT_EQ(Shared<Quality>().level(), first - 1);
  Do("relaunch kill; until menu");
  EXPECT_EQ(Shared<Quality>().level(), first - 1);

  // The lowered level must not carry over into this launch: with `first` at 2, the slow run ends
  // at 1 and this one at 2.
  Launch({.fps = 60});
  Do("play 1");
  EXPECT_EQ(Shared<Quality>().level(), first);
}

}  // namespace
}  // namespace dorvent
