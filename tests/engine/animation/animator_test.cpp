/*
 * Drives an Animator on a chest and reads the result from the height of its lid, two levels below.
 * Clips find the lid by name, and the controller built in each test decides which clip plays. The
 * tests move time with RunSeconds, so each expected height follows from the clip, the fade and the
 * seconds run.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace dorvent {
namespace {

AnimationClip Lift(float length, float from, float to) {
  return AnimationClip(length).Slide("Lid", kUp, {{0, from}, {length, to}});
}

class AnimatorTest : public test::EngineTest {
 protected:
  // The lid rests at y = 5, so this is the height that the animation adds to the rest pose.
  float lift() const { return lid.localPosition().y - 5; }

  Object& chest = NewObject("Chest");
  Object& lid = chest.AddChild("Body").AddChild("Lid").SetLocalPosition({0, 5, 0});
  Animator& animator = chest.Add<Animator>();
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceFromTheRestPoseAndReturns) {
  animator.SetController(AnimatorController().OneShot("open", Lift(1, 0, 2), 0));
  animator.SetTrigger("open");
  RunSeconds(0.5);
  EXPECT_EQ(animator.currentState().name, "open");
  EXPECT_NEAR(lift(), 1, 1e-4);
  RunSeconds(0.6);
  EXPECT_EQ(animator.currentState().name, "Rest");
  EXPECT_EQ(lift(), 0);
}

TEST_F(AnimatorTest, BoolsCrossFadeAndLayersOverrideByWeight) {
  float glow = -1;
  animator.BindChannel("glow", 1, [&](float value) { glow = value; });
  animator.SetController(AnimatorController()
                             .State("Shut", Lift(1, 0, 0))
                             .State("Open", Lift(1, 4, 4).Channel("glow", Curve::Constant(3)))
                             .Switch("open", "Shut", "Open", 1)
                             .NextLayer(0)
                             .State("High", Lift(1, 8, 8)));
  animator.SetBool("open", true);
  RunSeconds(0.5);
  EXPECT_EQ(animator.currentState().name, "Shut");
  EXPECT_EQ(animator.nextState()->name, "Open");
  // Half of the one-second fade has passed, so 0 and 4 mix to 2. Shut has no glow channel and
  // counts with the bound default 1, which mixes with 3 to 2.
  EXPECT_NEAR(lift(), 2, 1e-4);
  EXPECT_NEAR(glow, 2, 1e-4);

  animator.SetLayerWeight(1, 0.25f);
  RunSeconds(1);
  EXPECT_FALSE(animator.nextState());
  EXPECT_NEAR(animator.currentState().normalizedTime, 1.5f, 1e-4);
  // The upper layer takes a quarter: 4 * 0.75 + 8 * 0.25 = 5. High does not drive glow, which
  // therefore stays at 3.
  EXPECT_NEAR(lift(), 5, 1e-4);
  EXPECT_EQ(glow, 3);
}

TEST_F(AnimatorTest, EventsAreRaisedOnceForEachPassAtAnyFrameRate) {
  std::string heard;
  animator.OnEvent("start").Add([&] { heard += '('; });
  animator.OnEvent("end").Add([&] { heard += ')'; });
  for (const int rate : {60, 1}) {
    framesPerSecond = rate;
    for (const bool loops : {false, true}) {
      AnimationClip clip = AnimationClip(0.4f).Event(0.4f, "end").Event(0, "start");
      animator.SetController(AnimatorController().State("Play", loops ? clip.Loop() : clip));
      heard.clear();
      RunSeconds(1);
      // Passes start at 0, 0.4 and 0.8 and end at 0.4 and 0.8. At one frame per second a single
      // step has to raise all five events in order of time, the end of a pass before the start of
      // the next.
      EXPECT_EQ(heard, loops ? "()()(" : "()") << rate;
    }
  }
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsOver) {
  animator.SetController(AnimatorController().State("Rise", Lift(1, 0, 1).Event(0.49f, "half")));
  animator.OnEvent("half").Add([&] { animator.SetEnabled(false); });
  RunSeconds(1);
  animator.SetEnabled(true);
  // At 60 frames a second the event at 0.49 falls in the frame that reaches 0.5, and that frame's
  // pose is applied although its callback disables the animator.
  EXPECT_NEAR(lift(), 0.5f, 1e-4);

  chest.SetActive(false).SetActive(true);
  EXPECT_EQ(lift(), 0);
  animator.Play("Rise", 0.75f);
  EXPECT_EQ(lift(), 0.75f);
}

}  // namespace
}  // namespace dorvent
