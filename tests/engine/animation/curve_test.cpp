#include "engine/animation/curve.h"

#include <gtest/gtest.h>

namespace dorvent {
namespace {

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutJumps) {
  constexpr int kSamples = 2000;
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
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

TEST(CurveTest, EasesIntoEachKeyJumpsAtTwinsAndHoldsItsEnds) {
  const Curve curve{{3, 0}, {1, 10}, {2, 20, Ease::InQuad}, {2, 4}};
  for (const auto& [time, expected] :
       {std::pair{0.0f, 10.0f}, {1.5f, 12.5f}, {2.0f, 4.0f}, {2.5f, 2.0f}, {9.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << time;
  }
}

}  // namespace
}  // namespace dorvent
