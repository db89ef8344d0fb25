/*
 * Pins the exact numbers SeededRandom draws, because a changed sequence would change whatever is
 * built from a seed, and checks its ranges.
 */
#include "core/random/seeded_random.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace dorvent::core {
namespace {

TEST(SeededRandom, KeepsTheSequenceThatLevelsAreBuiltFrom) {
  struct Case {
    int seed, first, second, twoHundredth;
  };
  // A seed and its negative draw alike. The lowest int, which has no positive counterpart, draws
  // as 0 does.
  const Case cases[] = {
      {0, 726243, 817325, 972887},
      {12, 995347, 338348, 377205},
      {-12, 995347, 338348, 377205},
      {123, 984556, 907815, 867148},
      {2000000000, 104509, 997444, 938751},
      {std::numeric_limits<int>::min(), 726243, 817325, 972887},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.seed);
    SeededRandom random(expected.seed);
    std::vector<int> draws;
    for (int i = 0; i < 200; ++i) {
      draws.push_back(random.Next(1'000'000));
    }
    EXPECT_EQ(draws[0], expected.first);
    EXPECT_EQ(draws[1], expected.second);
    EXPECT_EQ(draws[199], expected.twoHundredth);
  }
}

TEST(SeededRandom, EveryRangeTakesOneStepAndStaysInside) {
  SeededRandom random(0);
  EXPECT_EQ(random.Next(7, 7), 7);
  // The second draw of seed 0 is 0.817325, and -100 + 81 = -19. So the empty range before it used
  // up the first.
  EXPECT_EQ(random.Next(-100, 0), -19);
  EXPECT_EQ(random.Next(9, 3), 9);
  EXPECT_GT(random.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), 0);
}

}  // namespace
}  // namespace dorvent::core
