#include "engine/animation/curve.h"

#include <gtest/gtest.h>

namespace dorvent {
namespace {

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutJumps) {
  constexpr int kSamples = 2000;
  for (int index = 0; index <= static_cast<int>(Ease::Flash); ++index) {
    const auto ease = static_cast<Ease>(index);
    float previous = 0;
    for (int i = 0; i <= kSamples; ++i) {
      const float value = Evaluate(ease, static_cast<float>(i) / kSamples);
      ASSERT_NEAR(value, previous, 0.04f) << "ease " << index << ", sample " << i;
      previous = value;
    }
    EXPECT_EQ(previous, 1) << "ease " << index;
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 0.001f);
}

TEST(EaseTest, QuintsAndFlashesPassThroughTheirPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  for (const auto& [ease, t, expected] :
       {Case{Ease::InQuint, 0.5f, 1 / 32.0f}, Case{Ease::OutQuint, 0.5f, 31 / 32.0f},
        Case{Ease::InOutQuint, 0.25f, 1 / 64.0f}, Case{Ease::InOutQuint, 0.75f, 63 / 64.0f},
        // All the way out, back to the start, and out again.
        Case{Ease::Flash, 0.2f, 1}, Case{Ease::Flash, 0.4f, 0}, Case{Ease::Flash, 0.6f, 1},
        Case{Ease::Flash, 0.8f, 0}, Case{Ease::Flash, 0.9f, 0.5f},
        // Each time further out, or each time less far back.
        Case{Ease::InFlash, 0.2f, 0.2f}, Case{Ease::InFlash, 0.4f, 0},
        Case{Ease::InFlash, 0.6f, 0.6f}, Case{Ease::OutFlash, 0.2f, 1},
        Case{Ease::OutFlash, 0.4f, 0.4f}, Case{Ease::OutFlash, 0.6f, 1},
        Case{Ease::OutFlash, 0.8f, 0.8f}, Case{Ease::InOutFlash, 0.3f, 0.3f},
        Case{Ease::InOutFlash, 0.5f, 0.5f}}) {
    EXPECT_NEAR(Evaluate(ease, t), expected, 1e-5f)
        << "ease " << static_cast<int>(ease) << " at " << t;
  }
}

TEST(CurveTest, EasesIntoEachKeyJumpsAtTwinsAndHoldsItsEnds) {
  const Curve curve{{3, 0}, {1, 10}, {2, 20, Ease::InQuad}, {2, 4}};
  for (const auto& [time, expected] :
       {std::pair{0.0f, 10.0f}, {1.5f, 12.5f}, {2.0f, 4.0f}, {2.5f, 2.0f}, {9.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << time;
  }
}

}  // namespace
}  // namespace dorvent
