/*
 * Checks three ways in which a quality level is chosen: from a table of device facts, from the
 * frame rate of a finished session, and from a running average of the rate. The fixture sets
 * framesPerSecond, lets simulated seconds pass and reads the result from the shared Quality
 * object.
 */
#include "engine/render/quality.h"

#include "core/quality/check_quality_settings.h"
#include "core/quality/fps_controller.h"
#include "core/quality/quality_config.h"
#include "engine/scene/device.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

class QualityChoiceTest : public test::EngineTest {
 protected:
  static int Level() { return Shared<Quality>().level(); }

  void RunAt(int rate, int seconds) {
    framesPerSecond = rate;
    RunSeconds(seconds);
  }

  // The level is read after ApplyPendingChanges, so the session has to be ended and its change
  // applied, in that order.
  int LevelAfterASessionAt(int rate, FpsController& controller) {
    controller.OnSessionStart();
    RunAt(rate, 1);
    controller.OnSessionEnd();
    controller.ApplyPendingChanges();
    return Level();
  }
};

TEST_F(QualityChoiceTest, ANamedDeviceGoesBeforeTheHighestEntryThatFits) {
  // An entry holds a level, graphics names, and the least memory and processor count. "fast" gets
  // 3 although 4000 is below 6000; "other" with 4000 and 8 fits levels 1 and 2 and gets 2; with
  // 1000 nothing fits and the result is 0.
  const QualityConfig config(1, {{2, {}, 3000, 6}, {1, {"slow"}, 2000, 4}, {3, {"fast"}, 6000, 8}});
  const struct {
    const char* graphics;
    int megabytes;
    int processors;
    int level;
  } cases[] = {{"fast", 4000, 8, 3},
               {"other", 4000, 8, 2},
               {"slow", 8000, 8, 1},
               {"other", 8000, 4, 1},
               {"other", 1000, 8, 0}};
  for (const auto& [graphics, megabytes, processors, level] : cases) {
    TheDevice().facts().graphicsName = graphics;
    TheDevice().facts().memoryMegabytes = megabytes;
    TheDevice().facts().processorCount = processors;
    EXPECT_EQ(config.GetAndroidLevel(), level) << graphics << megabytes << "/" << processors;
  }
}

TEST_F(QualityChoiceTest, AMiddlingSessionRepeatsTheLastStepUpToABound) {
  auto& controller = NewObject("Fps").Add<FpsController>();
  controller.startQualityLevel = 3;
  controller.minimumQualityLevel = 1;
  RunFrames(2);
  EXPECT_EQ(LevelAfterASessionAt(60, controller), 3);
  EXPECT_EQ(LevelAfterASessionAt(35, controller), 2);
  // 50 repeats the step down that 35 caused, and the next 35 is held at the minimum, 1.
  EXPECT_EQ(LevelAfterASessionAt(50, controller), 1);
  EXPECT_EQ(LevelAfterASessionAt(35, controller), 1);
  EXPECT_EQ(LevelAfterASessionAt(60, controller), 2);
}

TEST_F(QualityChoiceTest, AStoredLevelAboveTheBoundIsNotKeptForGood) {
  Prefs().SetInt(FpsController::kLevelKey, 3);
  auto& controller = NewObject("Fps").Add<FpsController>();
  controller.maximumQualityLevel = 1;
  RunFrames(2);
  // The stored 3 must first come down to the bound, 1, for one step to reach 0.
  EXPECT_EQ(LevelAfterASessionAt(35, controller), 0);
}

TEST_F(QualityChoiceTest, TheRunningAverageMapsStraightOntoALevel) {
  Values().lastAverageFrames.Value = 44;
  NewObject("Check").Add<CheckQualitySettings>();
  RunAt(36, 9);
  EXPECT_EQ(Level(), 2);
  RunAt(36, 3);
  EXPECT_EQ(Level(), 1);
}

}  // namespace
}  // namespace dorvent::core
