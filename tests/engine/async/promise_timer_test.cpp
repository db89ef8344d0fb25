/*
 * Checks a timer whose clock moves only when Update is called, whatever the engine's frames do.
 * Each wait is a promise, and its steps run inside the Update that reaches its time.
 */
#include "engine/async/promise_timer.h"

#include <string>

#include "support/engine_test.h"

namespace dorvent::engine {
namespace {

class PromiseTimerTest : public test::EngineTest {};

TEST_F(PromiseTimerTest, ResolvesOnlyAsItsOwnClockIsMovedOnAndEarliestFirst) {
  PromiseTimer timer;
  std::string order;
  // Asked for in the reverse of the order in which they fall due, so that order of creation cannot
  // pass for order of time.
  timer.WaitFor(1.5f).Then([&order] { order += "late "; });
  timer.WaitFor(0.5f).Then([&order] { order += "early "; });
  timer.WaitFor(0).Then([&order] { order += "now "; });
  EXPECT_EQ(order, "") << "nothing before the first update";

  RunSeconds(3);
  EXPECT_EQ(order, "") << "frames alone do not move it";
  timer.Update(0.4f);
  EXPECT_EQ(order, "now ");
  timer.Update(0.1f);
  EXPECT_EQ(order, "now early ");
  timer.Update(5);
  EXPECT_EQ(order, "now early late ");
  EXPECT_EQ(timer.pending(), 0);
}

TEST_F(PromiseTimerTest, AStepThatWaitsAgainStartsFromTheNewTimeAndClearForgets) {
  PromiseTimer timer;
  int steps = 0;
  timer.WaitFor(1)
      .Then([&] {
        ++steps;
        // This wait begins during the update to 1.5 and is due at 2.5: the clock at 2.1 is too
        // early, and another 0.4 reaches it.
        return timer.WaitFor(1);
      })
      .Then([&] { ++steps; });
  timer.Update(1.5f);
  EXPECT_EQ(steps, 1);
  timer.Update(0.6f);
  EXPECT_EQ(steps, 1) << "its second second began at 1.5";
  timer.Update(0.4f);
  EXPECT_EQ(steps, 2);

  bool resolved = false;
  timer.WaitFor(1).Then([&resolved] { resolved = true; });
  timer.Clear();
  timer.Update(10);
  EXPECT_FALSE(resolved);
}

}  // namespace
}  // namespace dorvent::engine
