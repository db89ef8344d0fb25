/*
 * Runs tweens on a box and checks its pose and the order of the callbacks. A tween starts when it
 * is created and moves on with the frames the test runs, at 60 per second unless a test sets
 * another rate. Note builds callbacks that append a word to notes, so one list shows which tweens
 * completed, in what order and how often. Sequences, delayed calls, punches, shakes, paths and
 * routines that wait for tweens are checked in the same way.
 */
#include "engine/animation/tween.h"

#include "engine/animation/object_tweens.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace dorvent {
namespace {

using testing::ElementsAre;

// Empty, as the tests need a component only to own a tween or to run a routine.
class Host final : public Component {};

class TweenTest : public test::EngineTest {
 protected:
  // Linear, so that the expected positions can be worked out from the time alone.
  Tween MoveX(float to, float duration) {
    return TweenLocalMove(box, Axis::X, to, duration).SetEase(Ease::Linear);
  }
  float x() const { return box.localPosition().x; }
  Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  Object& box = NewObject("Box");
  std::vector<std::string> notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTimeOnAnInactiveObject) {
  box.SetActive(false);
  TweenLocalMove(box, Axis::X, 0.1f, 0.5f).SetDelay(0.25f).OnComplete(Note("done"));
  RunFrames(10);
  // Still within the delay of 15 frames, so the tween has to start from 1000 and not from the 0 it
  // was created at. At frame 30 it is half-way, where the default ease stands at 0.75: 1000 -
  // 999.9 * 0.75 = 250.075.
  box.SetLocalPosition({1000, 0, 0});
  RunFrames(20);
  EXPECT_NEAR(x(), 250.075f, 0.01f) << "half-way in time is three quarters of the way";
  RunFrames(14);
  EXPECT_TRUE(notes.empty());
  // Delay and duration are 15 + 30 frames, so frame 45 is the last one and sets the exact end
  // value.
  RunFrames(1);
  EXPECT_EQ(x(), 0.1f);
  RunFrames(5);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetItsOwnerOrItsScene) {
  Object& doomed = NewObject("Doomed");
  TweenScale(doomed, 2, 0.1f).OnComplete(Note("target"));
  // The box that moves lives on; this tween ends because the component named as its owner goes
  // with the doomed object.
  MoveX(1, 0.1f).SetOwner(doomed.Add<Host>()).OnComplete(Note("owner"));
  doomed.Destroy();
  RunSeconds(0.2);

  Object& kept = NewObject("Kept");
  kept.KeepAcrossLoads();
  DelayedCall(CurrentScene(), 0.1f, Note("scene"));
  DelayedCall(kept, 0.1f, Note("kept"));
  Shared<Scenes>().Register(1, [] {});
  Shared<Scenes>().Load(1);
  RunSeconds(0.2);
  EXPECT_THAT(notes, ElementsAre("kept"));
}

TEST_F(TweenTest, DelayedCallsIgnoreTheTimeScaleAndNeverRunInline) {
  Time::SetScale(0);
  // Even a tween of no duration does not complete while scaled time stands still, so "scaled"
  // never appears.
  MoveX(1, 0).OnComplete(Note("scaled"));
  DelayedCall(box, 0, [this] {
    // A call asked for during delivery waits for a later frame, even with a delay of 0.
    DelayedCall(box, 0, Note("second"));
    notes.push_back("first");
  });
  DelayedCall(box, 0, Note("cancelled")).Kill();
  EXPECT_TRUE(notes.empty());
  RunFrames();
  EXPECT_THAT(notes, ElementsAre("first"));
  RunFrames(5);
  EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(TweenTest, KillCompleteAndRewindFindTweensByTargetOrId) {
  MoveX(4, 1).OnComplete(Note("killed"));
  RunSeconds(0.25);
  // A quarter of the way to 4 is 1, and a kill leaves the box there without calling OnComplete.
  KillTweens(box);
  RunSeconds(1);
  EXPECT_NEAR(x(), 1, 1e-4);

  MoveX(3, 1).SetDelay(5).OnComplete(Note("completed"));
  // Completing skips the five seconds of delay as well and sets the end value within the call.
  CompleteTweens(box);
  EXPECT_EQ(x(), 3);

  MoveX(9, 1).SetLoops(Tween::kForever).SetId("nudge");
  const Tween other = TweenScale(box, 2, 9);
  RunSeconds(2.5);
  // The rewound tween returns to its start, 3, and does not play on in the next frame. The scale
  // tween shares the target but not the id, and is left alone.
  RewindTweens("nudge");
  RunFrames();
  EXPECT_EQ(x(), 3);
  EXPECT_TRUE(other.active());
  EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(TweenTest, CallbacksMayKillCompleteDestroyAndThrow) {
  Tween self = MoveX(1, 0.1f).OnComplete(Note("self"));
  // The exchange empties self before the kill, so the callback leaves no handle to its own dead
  // tween behind.
  self.OnUpdate([&self] { std::exchange(self, {}).Kill(); });
  const Tween hasty = TweenScale(box, 2, 9).OnComplete(Note("hasty"));
  hasty.OnUpdate([hasty] { hasty.Complete(); });
  Object& doomed = NewObject("Doomed");
  // The callback destroys the sequence's own target while a step on that target is still to come.
  Sequence(doomed).AppendCallback([&] { doomed.DestroyNow(); }).Append(TweenScale(doomed, 2, 0));
  const test::ExpectedError error("broken");
  DelayedCall(box, 0, [] { throw std::runtime_error("broken"); });
  DelayedCall(box, 0, Note("after"));
  RunSeconds(0.5);
  EXPECT_THAT(notes, ElementsAre("hasty", "after"));
}

TEST_F(TweenTest, FromRelativeSpeedBasedAndYoyo) {
  box.SetLocalPosition({2, 0, 0});
  // From swaps the ends: the box jumps to 10 at once and travels back to the 2 where it stood.
  MoveX(10, 1).From();
  EXPECT_EQ(x(), 10);
  RunSeconds(1);
  EXPECT_EQ(x(), 2);

  // When speed-based, the 3 is units per second: the relative 6 takes 2 seconds, passing 2 + 3 = 5
  // after one and ending at 8.
  const Tween bySpeed = MoveX(6, 3).SetRelative().SetSpeedBased();
  RunSeconds(1);
  EXPECT_NEAR(x(), 5, 1e-4);
  RunSeconds(1);
  EXPECT_TRUE(bySpeed.completed());

  MoveX(0, 1).SetLoops(2, LoopType::Yoyo);
  RunSeconds(1.25);
  // The way down from 8 takes one second, and a quarter of the way back up is 2.
  EXPECT_NEAR(x(), 2, 1e-4);
  RunSeconds(0.75);
  EXPECT_EQ(x(), 8);
}

TEST_F(TweenTest, IntegersKeepEveryDigitAndTextIsTypedInWholeCharacters) {
  std::vector<int> counts;
  std::set<std::string> texts;
  // Near two thousand million, neighbouring floats are 128 apart, so a tween that went through
  // float could not give these end values.
  TweenBetween<int>(box, 2'000'000'001, 2'000'000'003, 0.2f, [&](int n) { counts.push_back(n); });
  // The letters take one, two and three bytes in UTF-8; a cut inside one would add a broken string
  // to the set.
  TweenTyping(box, "aя日", 0.5f, [&](const std::string& text) { texts.insert(text); });
  RunSeconds(1);
  EXPECT_EQ(counts.front(), 2'000'000'001);
  EXPECT_EQ(counts.back(), 2'000'000'003);
  EXPECT_THAT(texts, ElementsAre("", "a", "aя", "aя日"));
}

TEST_F(TweenTest, SequenceKeepsItsOrderEvenInOneLongFrame) {
  for (const int rate : {60, 1}) {
    framesPerSecond = rate;
    notes.clear();
    box.SetLocalPosition({});
    Sequence(box)
        .AppendCallback(Note("first"))
        .Append(MoveX(1, 0.1f).OnComplete(Note("out")))
        .Join(TweenScale(box, 2, 0.3f).OnComplete(Note("grown")))
        .AppendInterval(0.1f)
        .Append(MoveX(2, 0.1f).SetRelative())
        .AppendCallback(Note("last"))
        .SetLoops(2)
        .OnComplete(Note("done"));
    RunSeconds(1);
    // Each pass goes to 1 and then 2 further, to 3. A pass lasts 0.3 + 0.1 + 0.1 = 0.5 seconds, so
    // at one frame per second both passes and every callback fall into one frame.
    EXPECT_EQ(x(), 3);
    EXPECT_THAT(notes, ElementsAre("first", "out", "grown", "last", "first", "out", "grown", "last",
                                   "done"));
  }
}

TEST_F(TweenTest, SequenceEaseBendsTheWholeAndCallsBackOnce) {
  Sequence(box)
      .Append(MoveX(0.8f, 0.8f))
      .AppendCallback(Note("passed"))
      .Append(MoveX(1, 0.2f))
      .SetEase(Ease::OutBounce);
  for (int frame = 1; frame <= 60; ++frame) {
    RunFrames();
    ASSERT_NEAR(x(), Evaluate(Ease::OutBounce, frame / 60.0f), 1e-4) << frame;
  }
  // The inner moves make x equal to the sequence's own time. OutBounce rises past 0.8, falls back
  // to 0.75 and rises again, yet the callback placed at 0.8 runs once.
  EXPECT_THAT(notes, ElementsAre("passed"));
}

TEST_F(TweenTest, PunchesAndShakesMoveAndThenLeaveThePoseAsItWas) {
  const Quat rest = Euler(10, 20, 30);
  box.SetLocalRotation(rest).SetLocalScale(0.7f).SetLocalPosition({1, 2, 3});
  PunchScale(box, Vec3(0.5f), 0.3f);
  ShakePosition(box, {1, 1, 0}, 0.3f);
  ShakeRotation(box, {0, 0, 10}, 0.3f);
  RunFrames(3);
  EXPECT_NEAR(box.localScale().x, 1.2f, 0.01f);
  EXPECT_GT(glm::distance(box.localPosition(), Vec3(1, 2, 3)), 0.5f);
  // An axis with a strength of 0 must not move at all, hence the exact comparison.
  EXPECT_EQ(box.localPosition().z, 3);
  EXPECT_LT(glm::dot(box.localRotation(), rest), 0.9995f);
  RunSeconds(0.3);
  EXPECT_EQ(box.localScale(), Vec3(0.7f));
  EXPECT_EQ(box.localPosition(), Vec3(1, 2, 3));
  EXPECT_NEAR(glm::dot(box.localRotation(), rest), 1, 1e-6);
}

TEST_F(TweenTest, ASnappingShakeJoltsByWholeUnitsFromAnOddRestAndComesBackToIt) {
  const Vec3 rest{0.25f, 2, 3};
  box.SetLocalPosition(rest);
  ShakePosition(box, {3, 3, 0}, 0.5f, {.snapping = true});
  bool moved = false;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames(1);
    const Vec3 offset = box.localPosition() - rest;
    // The jolts are whole units, not the positions: from 0.25 the box may go to 1.25 but not to 1.
    ASSERT_EQ(offset, glm::round(offset)) << frame;
    moved = moved || offset != Vec3(0);
  }
  EXPECT_TRUE(moved);
  RunSeconds(0.1);
  EXPECT_EQ(box.localPosition(), rest);
}

TEST_F(TweenTest, PathsPassThroughTheirPointsAndTurnsGoBeyondAFullCircle) {
  TweenPath(box, {{2, 3, 0}, {4, 0, 0}}, 1).SetEase(Ease::Linear);
  TweenEulerAngles(box, {0, 0, 540}, 1).SetEase(Ease::Linear);
  RunSeconds(0.5);
  EXPECT_LT(glm::distance(box.position(), Vec3(2, 3, 0)), 0.001f);
  // Half of 540 degrees is 270. Turning the shortest way to the same final pose would cover only
  // 180 degrees in all.
  EXPECT_NEAR(box.eulerAngles().z, 270, 0.01f);
  RunSeconds(0.5);
  EXPECT_EQ(box.position(), Vec3(4, 0, 0));
}

// Both parameters are taken by value, because a coroutine keeps copies of them while it waits;
// references could be gone by the time it resumes.
Routine NoteAfter(Tween tween, Action note) {
  co_await tween;
  note();
}

TEST_F(TweenTest, ARoutineGoesOnWhenItsTweenCompletesOrIsKilled) {
  Host& host = box.Add<Host>();
  const Tween endless = MoveX(1, 1).SetLoops(Tween::kForever);
  host.StartRoutine(NoteAfter(endless, Note("killed")));
  host.StartRoutine(NoteAfter(TweenScale(box, 2, 0.1f), Note("completed")));
  RunSeconds(0.2);
  EXPECT_THAT(notes, ElementsAre("completed"));
  endless.Kill();
  RunFrames();
  EXPECT_THAT(notes, ElementsAre("completed", "killed"));
}

}  // namespace
}  // namespace dorvent
