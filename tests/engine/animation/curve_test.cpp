/*
 * Checks easing functions and keyed curves as plain functions of time, without an engine or
 * frames. The eases are sampled densely for jumps and then pinned at a few known values. The curve
 * tests read between, at and outside the keys, where the wrap of that side decides which time
 * inside the keys is used instead.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

namespace dorvent {
namespace {

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutJumps) {
  constexpr int kSamples = 2000;
  // InOutBounce is taken as the last enumerator; an ease declared after it would not be sampled.
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    float previous = 0;
    for (int i = 0; i <= kSamples; ++i) {
      const float value = Evaluate(ease, static_cast<float>(i) / kSamples);
      // A step of 1/2000 may change the value by 0.04, a slope of 80, which leaves room for steep
      // eases but catches a jump. As previous starts at 0, the first sample also has to be near 0.
      ASSERT_NEAR(value, previous, 0.04f) << "ease " << index << ", sample " << i;
      previous = value;
    }
    EXPECT_EQ(previous, 1) << "ease " << index;
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 0.001f);
}

TEST(CurveTest, EasesIntoEachKeyJumpsAtTwinsAndHoldsItsEnds) {
  // The keys are given out of order. An ease belongs to the key it leads to: at 1.5 it is 10 + 10
  // * 0.5 * 0.5 = 12.5. Of the twins at 2, the first ends the approach at 20 and the second holds
  // from 2 onwards.
  const Curve curve{{3, 0}, {1, 10}, {2, 20, Ease::InQuad}, {2, 4}};
  for (const auto& [time, expected] :
       {std::pair{0.0f, 10.0f}, {1.5f, 12.5f}, {2.0f, 4.0f}, {2.5f, 2.0f}, {9.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << time;
  }
}

TEST(CurveTest, WrapsReadTheKeysAgainOutsideThemOnEitherSide) {
  // A ramp from 1 to 3 over [2, 4], which shows plainly where a time lands.
  const Curve ramp{{2, 1}, {4, 3}};
  struct Case {
    Wrap before;
    Wrap after;
    float time;
    float expected;
  };
  // The span is 2. Loop takes 7.5 back by whole spans to 3.5, which reads 2.5, and takes the end 6
  // to the first key, not the last. PingPong takes 8.5 back by 4 to 4.5 and mirrors it at 4 to
  // 3.5.
  for (const Case& c : {
           Case{Wrap::Clamp, Wrap::Clamp, 9, 3},
           Case{Wrap::Clamp, Wrap::Clamp, -9, 1},
           Case{Wrap::Clamp, Wrap::Loop, 5, 2},
           Case{Wrap::Clamp, Wrap::Loop, 6, 1},
           Case{Wrap::Clamp, Wrap::Loop, 7.5f, 2.5f},
           Case{Wrap::Clamp, Wrap::Loop, 0.5f, 1},  // Before the keys, the other wrap holds.
           Case{Wrap::Loop, Wrap::Clamp, 0.5f, 1.5f},
           Case{Wrap::Loop, Wrap::Clamp, -3, 2},
           Case{Wrap::Loop, Wrap::Clamp, 5, 3},
           Case{Wrap::Clamp, Wrap::PingPong, 5, 2},
           Case{Wrap::Clamp, Wrap::PingPong, 6, 1},
           Case{Wrap::Clamp, Wrap::PingPong, 7, 2},
           Case{Wrap::Clamp, Wrap::PingPong, 8.5f, 2.5f},
           Case{Wrap::PingPong, Wrap::Clamp, 1, 2},
           Case{Wrap::PingPong, Wrap::Clamp, -1.5f, 1.5f},
       }) {
    Curve curve = ramp;
    curve.SetWrap(c.before, c.after);
    EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.expected)
        << "wraps " << static_cast<int>(c.before) << "/" << static_cast<int>(c.after) << " at "
        << c.time;
  }
}

TEST(CurveTest, AWrappedCurveKeepsItsEasesJumpsAndPrecisionFarFromItsKeys) {
  Curve beat{{0, 0}, {0.5f, 1, Ease::InQuad}, {0.5f, 4}, {1, 0}};
  beat.SetWrap(Wrap::Loop);
  // A wing that has beaten for an hour still follows the same curve.
  constexpr float kHour = 3600;
  EXPECT_FLOAT_EQ(beat.Evaluate(kHour + 0.25f), beat.Evaluate(0.25f));
  EXPECT_FLOAT_EQ(beat.Evaluate(kHour + 0.25f), 0.25f);
  EXPECT_FLOAT_EQ(beat.Evaluate(kHour + 0.75f), 2);

  // Keys that share one time have nothing to repeat: the value holds.
  Curve still{{3, 5}, {3, 7}};
  // The span between these keys is zero, so there is no period to divide a time by.
  still.SetWrap(Wrap::Loop, Wrap::PingPong);
  EXPECT_FLOAT_EQ(still.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(still.Evaluate(10), 7);
  EXPECT_FLOAT_EQ(Curve().SetWrap(Wrap::Loop).Evaluate(2), 0);
}

}  // namespace
}  // namespace dorvent
