/*
 * Asks BootFrames which frames to draw while the loader or the game scene is active. Times are
 * passed in as offsets from a fixed launch, so no case has to wait.
 */
#include "core/boot/boot_frames.h"

#include "core/boot/scene_index.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using namespace std::chrono_literals;

class BootFramesTest : public test::EngineTest {
 protected:
  BootFramesTest() {
    // The builders are empty, since only which scene is active matters here.
    Shared<Scenes>().Register(kLoaderScene, [] {});
    Shared<Scenes>().Register(kGameScene, [] {});
  }

  void Load(int scene) {
    Shared<Scenes>().Load(scene);
    RunFrames();
  }

  /// Whether a frame that began that long after the launch is drawn.
  bool DrawnAt(BootFrames::Clock::duration sinceLaunch) {
    return frames.Drawn(launch + sinceLaunch);
  }

  // It remembers when a boot began, so a case asks about its frames in the order of their times.
  BootFrames frames;
  BootFrames::Clock::time_point launch = BootFrames::Clock::now();
};

TEST_F(BootFramesTest, AShortBootIsNotDrawnAndALongOneShowsItsLoaderFromThenOn) {
  Load(kLoaderScene);
  EXPECT_FALSE(DrawnAt(0ms));
  EXPECT_FALSE(DrawnAt(BootFrames::kUnseen - 1ms));
  EXPECT_TRUE(DrawnAt(BootFrames::kUnseen));
  EXPECT_TRUE(DrawnAt(BootFrames::kUnseen + 2s));

  Load(kGameScene);
  EXPECT_TRUE(DrawnAt(3s));
}

TEST_F(BootFramesTest, EveryFrameOfTheGameIsDrawnAndALaterBootCountsFromItsOwnStart) {
  Load(kGameScene);
  EXPECT_TRUE(DrawnAt(0ms));
  EXPECT_TRUE(DrawnAt(10ms));

  // A reload of the whole game goes through the loader again.
  Load(kLoaderScene);
  // This first loader frame starts a new count, so the limit moves to 10 s + kUnseen.
  EXPECT_FALSE(DrawnAt(10s));
  EXPECT_FALSE(DrawnAt(10s + BootFrames::kUnseen - 1ms));
  EXPECT_TRUE(DrawnAt(10s + BootFrames::kUnseen));
}

}  // namespace
}  // namespace dorvent::core
