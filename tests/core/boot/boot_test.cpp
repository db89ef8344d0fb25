#include "core/boot/game_initializer.h"
#include "core/boot/loader_scene.h"
#include "core/boot/main_scene_loader.h"
#include "core/boot/scene_index.h"
#include "core/config/remote_config_loader.h"
#include "core/events/game_events.h"
#include "core/features/ab_test_controller.h"
#include "core/features/feature_manager.h"
#include "corvane/stand_in.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

struct Step final : Component, IInitializable {
  Step(std::string& log, char name, int order, float seconds)
      : log(log), name(name), order(order), seconds(seconds) {}

  int InitOrder() const override { return order; }

  // The letter is logged when the step starts, not when it is ready. With no duration, ready is
  // called from within this call, so the chain meets both immediate and delayed steps.
  void OnInitialized(Action ready) override {
    log += name;
    if (seconds > 0) {
      CallAfter(seconds, ready);
    } else {
      ready();
    }
  }

  std::string& log;
  char name;
  int order;
  float seconds;
};

class BootTest : public test::EngineTest {
 protected:
  /// The game scene's chain takes a second.
  void Launch(double sdkSeconds) {
    // The SDK is provided before the loader scene is loaded, so the boot finds it from its first
    // frame.
    Provide(std::make_shared<corvane::StandIn>(corvane::Cohort::Load("default"), sdkSeconds));
    Events().OnGameInitialized.OnRaiseEmpty.Add([this] { log += '!'; });
    Shared<Scenes>().Register(kLoaderScene, BuildLoaderScene);
    Shared<Scenes>().Register(kGameScene, [this] {
      EXPECT_TRUE(IsUIMakeoverActive()) << "The game was built before its configuration came";
      EXPECT_FALSE(Camera::Main()) << "The game would take the warm-up's camera for its own";
      Object& steps = NewObject("Steps");
      auto& chain = steps.Add<GameInitializer>();
      // The steps are added out of order on purpose: the chain sorts them by InitOrder (-1, 2, 7,
      // 7), and the two equal ones keep the order in which they were added, which gives "abcd".
      chain.AddStep(steps.Add<Step>(log, 'c', 7, 0.0f));
      chain.AddStep(steps.Add<Step>(log, 'd', 7, 0.0f));
      chain.AddStep(steps.Add<Step>(log, 'b', 2, 1.0f));
      chain.AddStep(steps.Add<Step>(log, 'a', -1, 0.0f));
    });
    Shared<Scenes>().Load(kLoaderScene);
    RunFrames();
  }

  static bool Loaded(int scene) { return static_cast<bool>(Shared<Scenes>().Get(scene)); }

  std::string log;
};

TEST_F(BootTest, WithAnInstantSdkTheLoaderStaysJustUntilTheChainHasRun) {
  Launch(0);
  RunSeconds(0.5);
  // Step b has started, but its second is not over, so c has to wait and the loader stays loaded.
  EXPECT_EQ(log, "ab");
  EXPECT_TRUE(Loaded(kLoaderScene));
  EXPECT_EQ(Shared<Scenes>().active().index(), kGameScene);

  RunSeconds(0.8);
  EXPECT_EQ(log, "abcd!");
  EXPECT_FALSE(Loaded(kLoaderScene));
}

TEST_F(BootTest, WithASlowSdkTheBarWaitsAtAQuarterAndThenOnlyGrows) {
  Launch(5);
  std::vector<float> bar;
  Require<MainSceneLoader>().loadingBar.Add([&](float value) { bar.push_back(value); });
  RunSeconds(1.5);
  // 1.5 s fill half of the first quarter. The bar would be through it after about 3 s, and then
  // holds at 0.25 until the SDK answers at 5 s.
  EXPECT_NEAR(bar.back(), 0.125f, 0.01f);
  RunSeconds(3);
  EXPECT_EQ(bar.back(), 0.25f);
  EXPECT_FALSE(Loaded(kGameScene));

  // That makes 6.5 s in all, enough for the SDK's 5 s and the chain's one.
  RunSeconds(2);
  EXPECT_FALSE(Loaded(kLoaderScene));
  EXPECT_TRUE(std::ranges::is_sorted(bar));
  EXPECT_FLOAT_EQ(bar.back(), 1);
}

TEST_F(BootTest, AReloadRunsTheChainAgainButOnlyALaunchCountsAsASession) {
  Launch(0);
  RunSeconds(2);
  Shared<Scenes>().Load(kGameScene);
  RunSeconds(2);
  EXPECT_EQ(log, "abcd!abcd!");
  EXPECT_EQ(FindAll<RemoteConfigLoader>().size(), 1u);
  EXPECT_TRUE(AbTestController::Instance());
  // The reload built the game again, but the count stays at 1; it rises only after Relaunch below,
  // and so must outlast a run.
  EXPECT_EQ(AbTestController::GetSessionCount(), 1);

  Relaunch();
  Launch(0);
  EXPECT_EQ(AbTestController::GetSessionCount(), 2);
}

}  // namespace
}  // namespace dorvent::core
