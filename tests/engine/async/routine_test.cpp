/*
 * Checks routines, delayed calls and callback lists of components, above all when they end. A
 * routine runs inside StartRoutine up to its first wait and is then resumed by the frames. The
 * tests compare counters and frame numbers after disabling, deactivating or destroying the owner,
 * or after a throw.
 */
#include "support/engine_test.h"

namespace dorvent {
namespace {

using testing::ElementsAre;

class Actor final : public Component {
 public:
  Routine Count() {
    for (;;) {
      ++count;
      co_await NextFrame();
    }
  }

  Routine After(Wait wait, Action action) {
    co_await std::move(wait);
    action();
  }

  // Waits on two clocks in turn: first 0.5 seconds of scaled time, then 0.5 seconds of real time.
  Routine Twice(Action action) {
    co_await After(Seconds(0.5f), action);
    co_await After(RealSeconds(0.5f), action);
  }

  // Takes no argument, yet is added to a list that delivers an int.
  void Increase() { ++count; }

  int count = 0;
};

class Routines : public test::EngineTest {
 protected:
  Actor& actor = NewObject("actor").Add<Actor>();
};

TEST_F(Routines, RunAtOnceSurviveDisablingAndDieWithDeactivation) {
  const TaskHandle counting = actor.StartRoutine(actor.Count());
  EXPECT_EQ(actor.count, 1);
  actor.SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(actor.count, 3);

  actor.object().SetActive(false).SetActive(true);
  RunFrames(2);
  EXPECT_EQ(actor.count, 3);
  EXPECT_FALSE(counting.running());
}

TEST_F(Routines, NestAndWaitOnTheRightClock) {
  Time::SetScale(0.5f);
  std::vector<std::int64_t> frames;
  actor.StartRoutine(actor.Twice([&] { frames.push_back(Time::Frame()); }));
  RunSeconds(3);
  // At half speed the scaled 0.5 seconds last 60 frames, and the real 0.5 seconds add 30.
  EXPECT_THAT(frames, ElementsAre(60, 90));
}

TEST_F(Routines, OneThatDestroysItsOwnerOrThrowsGoesNoFurther) {
  int calls = 0;
  Actor& doomed = NewObject("doomed").Add<Actor>();
  doomed.StartRoutine(doomed.Twice([&] {
    ++calls;
    doomed.object().DestroyNow();
  }));
  actor.StartRoutine(actor.Twice([&] {
    ++calls;
    throw std::runtime_error("tripped");
  }));

  const test::ExpectedError error("tripped");
  RunSeconds(2);
  // Each routine gets to its first action only. Two seconds would have been enough for the second
  // one too, which would make four calls.
  EXPECT_EQ(calls, 2);
}

TEST_F(Routines, DelayedCallsAreNeverInlineCanBeCancelledAndOutliveDeactivation) {
  actor.CallAfter(0, [this] { actor.count += 1; });
  actor.CallAfter(0, [this] { actor.count += 10; }).Stop();
  actor.object().SetActive(false);
  EXPECT_EQ(actor.count, 0);
  RunFrames();
  EXPECT_EQ(actor.count, 1);
}

TEST_F(Routines, CallbackListsAllowDuplicatesAndSurviveChangesDuringDelivery) {
  Callbacks<int> list;
  list.Add(actor, &Actor::Increase);
  list.Add(&actor, &Actor::Increase);
  list.Add(Handle<Actor>(actor), &Actor::Increase);
  // The same method was added by reference, by pointer and by handle. One Remove takes away a
  // single entry, whichever form was used.
  list.Remove(actor, &Actor::Increase);
  list.Invoke(0);
  EXPECT_EQ(actor.count, 2);

  std::vector<int> heard;
  Object& mortal = NewObject("mortal");
  list.Clear();
  const SubscriptionId first = list.Add([&](int value) {
    heard.push_back(value);
    // The callback removes itself and goes on using its captures, so the list has to keep it alive
    // until it returns. What it adds is first called by the next Invoke, and the object it
    // destroys is passed over in this one.
    list.Remove(first);
    list.Add([&](int later) { heard.push_back(-later); });
    mortal.DestroyNow();
  });
  list.Add(mortal, [] { ADD_FAILURE() << "called after its owner was destroyed"; });
  list.Invoke(1);
  list.Invoke(2);
  EXPECT_THAT(heard, ElementsAre(1, -2));
}

}  // namespace
}  // namespace dorvent
