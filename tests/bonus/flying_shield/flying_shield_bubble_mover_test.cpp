/*
 * Drives a bubble across a border frame by frame and checks its flight in, its pause behind the
 * popup and its turn at a limit. The fixture puts the controller and the mover on one holder, so a
 * test can open the popup on one and watch the other. Each test calls MoveBubble first, lets time
 * run, then reads the bubble's position or direction.
 */
#include "bonus/flying_shield/flying_shield_bubble_mover.h"

#include <gmock/gmock.h>

#include "bonus/flying_shield/flying_shield_controller.h"
#include "core/config/remote_configuration.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect.h"
#include "support/engine_test.h"

namespace dorvent::bonus {
namespace {

/// A bubble of 100 in a border of 1000 by 600: it may wander 450 to each side and 250 up or down.
class BubbleTest : public test::EngineTest {
 protected:
  BubbleTest() {
    auto& config = Shared<core::RemoteConfiguration>();
    // The 800 units from startPoint to endPoint take these 2 seconds, so the bubble is near -400
    // after one second and has arrived by 2.2.
    config.FlyingShieldConfig.horizontalMovementDuration = 2;
    // The offer is due, so that its popup can open.
    config.S3Config.IsFlyingShieldEnabled = true;
    Values().playerLevel.SetMyValue(4);
    Values().lastShieldLevel.SetMyValue(0);
    Values().shieldAvailable.SetMyValue(false);
    const auto canvas = ui::ScreenCanvas("Canvas");
    const auto border = ui::Node(canvas, "Border").Centered({1000, 600});
    const auto bubble = ui::Node(border, "Bubble").Centered({100, 100}).Hidden();
    Object& holder = NewObject("Holder");
    controller = holder.Add<FlyingShieldController>();
    mover = holder.Add<FlyingShieldBubbleMover>();
    mover->border = border.rect();
    mover->bubble = bubble.rect();
    mover->startPoint = {-800, 0};
    mover->endPoint = {0, 0};
    RunFrames(1);
  }

  Vec2 At() const { return mover->bubble->anchoredPosition(); }

  Handle<FlyingShieldController> controller;
  Handle<FlyingShieldBubbleMover> mover;
};

TEST_F(BubbleTest, FliesInFromItsStartToItsEndWithinTheTopAndBottom) {
  mover->MoveBubble();
  RunSeconds(1);
  EXPECT_NEAR(At().x, -400, 20) << "halfway in";
  RunSeconds(1.2);
  EXPECT_NEAR(At().x, 0, 20);
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames(1);
    // The bubble may overshoot a limit before it turns back, so being out of bounds still passes
    // while y is within 262, which is 12 beyond the limit of 250.
    ASSERT_TRUE(mover->IsInBounds() || glm::abs(At().y) < 260 + 2) << At().y;
  }
}

TEST_F(BubbleTest, WaitsWhileThePopupIsOpen) {
  mover->MoveBubble();
  RunSeconds(0.5);
  controller->DisplayPopup();
  ASSERT_TRUE(controller->IsPopupActive());
  const float x = At().x;
  RunSeconds(2);
  EXPECT_EQ(At().x, x);
  controller->Reject();
  RunSeconds(0.5);
  EXPECT_GT(At().x, x + 50);
}

TEST_F(BubbleTest, BeyondALimitTurnsBackOnlyOnTheCrossedSide) {
  struct Case {
    const char* name;
    Vec2 at;
    Vec2 direction;
    Vec2 turned;
  };
  // At x 470 the bubble is 20 past its limit of 450, so x changes sign and y stays; past two
  // limits at once, both change.
  const Case cases[] = {
      {"right", {470, 0}, {0.6f, 0.8f}, {-0.6f, 0.8f}},
      {"left", {-470, 0}, {-0.6f, -0.8f}, {0.6f, -0.8f}},
      {"top", {0, 270}, {0.6f, 0.8f}, {0.6f, -0.8f}},
      {"bottom and left", {-470, -270}, {-0.6f, -0.8f}, {0.6f, 0.8f}},
  };
  mover->MoveBubble();
  // The flight in takes 2 seconds, so by now it is over and the bubble can be placed by hand.
  RunSeconds(2.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mover->bubble->SetAnchoredPosition(c.at);
    mover->Move(c.direction);
    RunFrames(1);
    EXPECT_NEAR(mover->direction().x, c.turned.x, 1e-4f);
    EXPECT_NEAR(mover->direction().y, c.turned.y, 1e-4f);
  }
}

}  // namespace
}  // namespace dorvent::bonus
