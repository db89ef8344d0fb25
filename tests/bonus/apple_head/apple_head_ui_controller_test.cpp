/*
 * Times the controller's feedback for a cut apple and for a head-only cut, once with the screen
 * parts and once with the world badge. Build makes a controller with bare objects for its parts; a
 * test then calls it, runs the clock past the configured waits and reads from a part's local scale
 * how far it is shown, 0 being hidden and 1 full size. Each pass destroys its controller before
 * the next one is built.
 */
#include "bonus/apple_head/apple_head_ui_controller.h"

#include <gmock/gmock.h>

#include "core/config/remote_configuration.h"
#include "engine/scene/shared.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace dorvent::bonus {
namespace {

class FeedbackTest : public test::EngineTest {
 protected:
  FeedbackTest() { Shared<core::RemoteConfiguration>().S2Config.IsAppleHeadChunkEnabled = true; }

  AppleHeadUIController& Build(bool world) {
    AppleHeadUIController* built = nullptr;
    Assemble([&] {
      Object& root = NewObject("Feedback");
      auto& ui = root.Add<AppleHeadUIController>();
      ui.useWorldUI = world;
      ui.coin = root.AddChild("Coin");
      ui.failX = root.AddChild("Cross");
      Object& badge = root.AddChild("World");
      Object& parts = badge.AddChild("Parts");
      // Build sets no field to these three, yet the tests read them as multiplierWorld, xWorld and
      // glowWorld, so the controller has to find them under the badge itself.
      for (const char* part : {"Multiplier", "Cross", "Glow"})
        parts.AddChild(part);
      ui.worldUI = badge;
      built = &ui;
    });
    RunFrames();
    return *built;
  }

  static float Scale(const Handle<Object>& object) { return object->localScale().x; }
};

TEST_F(FeedbackTest, ABadgeHidesAfterItsWaitAndASecondAppleStartsTheWaitAgain) {
  const auto& config = Remote().AppleheadConfig;
  for (const bool world : {false, true}) {
    SCOPED_TRACE(world ? "world" : "screen");
    AppleHeadUIController& ui = Build(world);
    const Handle<Object> badge = world ? ui.worldUI : ui.coin;
    EXPECT_EQ(Scale(badge), 0) << "hidden until the first apple";
    ui.AppleCut();
    RunSeconds(1.0);
    EXPECT_GT(Scale(badge), 0.5f);
    ui.AppleCut();
    // The second cut comes 1 second after the first, so this ends 0.8 seconds past the first wait
    // and 0.2 short of the second.
    RunSeconds(config.UICoinDisappearInterval - 0.2);
    EXPECT_GT(Scale(badge), 0.5f) << "the first wait would have hidden it by now";
    RunSeconds(0.2 + config.FeedbackUIAnimateDuration + 0.1);
    EXPECT_EQ(Scale(badge), 0);
    ui.object().Destroy();
    RunFrames();
  }
}

TEST_F(FeedbackTest, AHeadOnlyCutShowsTheCrossAndThenPutsItAway) {
  const auto& config = Remote().AppleheadConfig;
  for (const bool world : {false, true}) {
    SCOPED_TRACE(world ? "world" : "screen");
    AppleHeadUIController& ui = Build(world);
    // Called before the cut, so that the badge holds the cross in place of the multiplier; after
    // ResetWorldX below the cross is inactive again.
    if (world) ui.SetWorldX();
    ui.OnlyHeadCut();
    RunSeconds(config.FeedbackUIAnimateDuration + 0.1);
    const Handle<Object> cross = world ? ui.xWorld : ui.failX;
    EXPECT_NEAR(Scale(cross), 1, 1e-3);
    if (world) {
      EXPECT_NEAR(Scale(ui.worldUI), 1, 1e-3) << "the cross stands in the world badge";
      EXPECT_TRUE(ui.xWorld->active());
      EXPECT_FALSE(ui.multiplierWorld->active());
    }
    RunSeconds(config.UICoinDisappearInterval + config.FeedbackUIAnimateDuration + 0.1);
    EXPECT_EQ(Scale(cross), 0);
    if (world) {
      ui.ResetWorldX();
      EXPECT_FALSE(ui.xWorld->active());
      EXPECT_TRUE(ui.glowWorld->active());
    }
    ui.object().Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace dorvent::bonus
