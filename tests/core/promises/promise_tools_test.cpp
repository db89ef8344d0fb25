/*
 * Checks when promises made from delays, frames, routines, scene loads and tweens resolve. Most
 * checks count frames until that happens, with a component on a live object as the host that runs
 * the waits.
 */
#include "core/promises/promise_tools.h"

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

class Host final : public Component {};

class PromiseToolsTest : public test::EngineTest {
 protected:
  /// -1 if it takes more than two seconds.
  int FramesUntil(const Promise& promise) {
    // Looks before running a frame, so 0 means that the promise was resolved already.
    for (int frames = 0; frames < 120; ++frames) {
      if (promise.resolved()) return frames;
      RunFrames();
    }
    return -1;
  }

  Host& host = NewObject("Host").Add<Host>();
};

Routine TwoFrames() {
  co_await NextFrame();
  co_await NextFrame();
}

TEST_F(PromiseToolsTest, WaitsTakeAsLongAsTheySay) {
  EXPECT_EQ(FramesUntil(PromiseTools::Duration(0)), 0);
  EXPECT_EQ(FramesUntil(PromiseTools::WaitFrames(host, 0)), 0);
  // 2 frames, then 0.5 s at 60 frames per second: 2 + 30 = 32.
  EXPECT_EQ(FramesUntil(Promises::Duration(PromiseTools::WaitFrames(host, 2), 0.5f)), 32);
  EXPECT_EQ(FramesUntil(Promises::ThenCoroutine(PromiseTools::WaitFrame(host), TwoFrames, host)),
            3);

  Time::SetScale(0);
  EXPECT_EQ(FramesUntil(PromiseTools::Duration(0.5f, false)), 30);
  // Follows game time, which stands still at scale 0, so it never ends; the one above ignores the
  // scale.
  EXPECT_EQ(FramesUntil(PromiseTools::Duration(0.5f, true)), -1);

  Shared<Scenes>().Register(1, [] {});
  EXPECT_GT(FramesUntil(GetPromise(Shared<Scenes>().LoadAdditive(1))), 0);

  const Promise abandoned = PromiseTools::WaitFrames(host, 2);
  // The wait runs on its host and does not resolve once that is inactive.
  host.object().SetActive(false);
  EXPECT_EQ(FramesUntil(abandoned), -1);
}

TEST_F(PromiseToolsTest, ATweensOwnCallbackRunsBeforeItsPromise) {
  std::string order;
  GetPromise(DelayedCall(host, 0, [&] { order += "callback,"; })).Then([&] { order += "promise"; });
  RunFrames();
  EXPECT_EQ(order, "callback,promise");
  // An empty tween could never complete, so it is refused at once.
  EXPECT_THROW(GetPromise(Tween()), std::invalid_argument);
}

}  // namespace
}  // namespace dorvent::core
