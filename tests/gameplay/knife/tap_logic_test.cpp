/*
 * Taps a TapLogic by hand and counts the level starts it asks for and the jumps it causes by way
 * of the knife's stopper and mover.
 */
#include "gameplay/knife/tap_logic.h"

#include "core/events/game_event.h"
#include "core/values/game_values.h"
#include "gameplay/knife/knife_course.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/knife/knife_stopper.h"

namespace dorvent::gameplay {
namespace {

using TapLogicTest = test::KnifeCourse;

TEST_F(TapLogicTest, WaitsHalfASecondAndAsksForTheStartOnceInEachAttempt) {
  core::GameEvent start;
  int starts = 0;
  int jumps = 0;
  start.OnRaiseEmpty.Add([&] { ++starts; });
  knife.mover->OnKnifeJump.Add([&] { ++jumps; });
  Object& area = NewObject("TapArea");
  const Object& hint = area.AddChild("Hint");
  auto& logic = area.Add<TapLogic>();
  logic.KnifeStopper = knife.stopper;
  logic.LevelStartRequestEvent = &start;

  logic.StartListenForTap();
  logic.OnPointerDown({});
  EXPECT_EQ(jumps, 0);

  RunSeconds(0.6);
  // The first of these taps both asks for the start and jumps; the second only jumps.
  logic.OnPointerDown({});
  logic.OnPointerDown({});
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(jumps, 2);
  EXPECT_FALSE(hint.active());

  Values().gameOver.Value = true;
  logic.OnRestartLevel();
  EXPECT_FALSE(Values().gameOver.Value);
  EXPECT_TRUE(hint.active());
  // The restart has armed the request again, and this tap gets through without another half second
  // of waiting.
  logic.OnPointerDown({});
  EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace dorvent::gameplay
