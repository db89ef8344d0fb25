#include "bonus/apple_head/apple_score.h"

#include <limits>

#include <gmock/gmock.h>

namespace dorvent::bonus {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

TEST(AppleScore, ApplesMultiplyRoundingHalvesToEvenAndNeverPassTheLargestInt) {
  struct Case {
    int score;
    float factor;
    int after;
  } const cases[] = {
      {285, 2, 570},
      {0, 2, 0},
      {3, 1.5f, 4},  // 4.5 goes to the even 4
      {5, 1.5f, 8},
      {7, 0.5f, 4},               // 7.5 and 3.5 go to 8 and 4
      {kMost / 2 + 1, 2, kMost},  // saturates
      {kMost, 2, kMost},
      {100, -2, 0},  // a bad factor never turns it negative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score << " x " << c.factor);
    EXPECT_EQ(MultipliedScore(c.score, c.factor), c.after);
  }
}

TEST(AppleScore, TheShownMultiplierIsThePowerAndSaturates) {
  EXPECT_EQ(ShownMultiplier(2, 0), 1);
  EXPECT_EQ(ShownMultiplier(2, 1), 2);
  EXPECT_EQ(ShownMultiplier(2, 5), 32);
  EXPECT_EQ(ShownMultiplier(1.5f, 3), 3);  // 3.375
  EXPECT_EQ(ShownMultiplier(2, 31), kMost);
  EXPECT_EQ(ShownMultiplier(2, 200), kMost);
}

TEST(AppleScore, AHeadCutDividesByTheFactorTimesTheApplesAndNeverByZero) {
  struct Case {
    int score;
    int apples;
    int after;
  } const cases[] = {
      {200, 1, 100},                                 // x2 then /2: all of the gain taken back
      {400, 2, 100},                                 // x4 then /4
      {800, 3, 133},                                 // x8 then /6 keeps a third more
      {1600, 4, 200}, {3200, 5, 320}, {150, 4, 19},  // 18.75
      {20, 8, 1},                                    // 1.25
      {20, 0, 20},  // no apple counted since a reset: unchanged, not a division by zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score << " after " << c.apples << " apples");
    EXPECT_EQ(ScoreAfterHeadCut(c.score, 2, c.apples), c.after);
  }
  EXPECT_EQ(ScoreAfterHeadCut(500, 0, 3), 500);
  EXPECT_EQ(ScoreAfterHeadCut(500, -2, 3), 500);
  EXPECT_EQ(ScoreAfterHeadCut(kMost, 0.25f, 1), kMost) << "a factor below 1 saturates";
}

}  // namespace
}  // namespace dorvent::bonus
