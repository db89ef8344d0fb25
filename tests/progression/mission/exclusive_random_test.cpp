/*
 * Checks a pool that hands out the indices 0 to n - 1 in random order, each once, until Setup,
 * Reset or PutBack fills it again.
 */
#include "progression/mission/exclusive_random.h"

#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

namespace dorvent::progression {
namespace {

using testing::UnorderedElementsAre;

// Empties the pool. Checking Avaliable before each Peek is what keeps Peek from throwing.
std::vector<int> DrawAll(ExclusiveRandom& draws, Random& random) {
  std::vector<int> drawn;
  while (draws.Avaliable())
    drawn.push_back(draws.Peek(random));
  return drawn;
}

TEST(ExclusiveRandom, GivesEachIndexOnceAndThenRefuses) {
  Random random(7);
  ExclusiveRandom draws;
  EXPECT_FALSE(draws.Avaliable());
  draws.Setup(5);
  EXPECT_EQ(draws.Count(), 5);
  EXPECT_THAT(DrawAll(draws, random), UnorderedElementsAre(0, 1, 2, 3, 4));
  // Count is the size given to Setup, not the number still to be drawn.
  EXPECT_EQ(draws.Count(), 5);
  try {
    draws.Peek(random);
    ADD_FAILURE() << "an empty pool gave an index";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Item list is empty");
  }
}

// Sixty fixed seeds make the result repeatable and give each of the four indices ample chance to
// come first.
TEST(ExclusiveRandom, DrawsInAnOrderOfChance) {
  std::set<int> firsts;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    Random random(seed);
    ExclusiveRandom draws;
    draws.Setup(4);
    firsts.insert(draws.Peek(random));
  }
  EXPECT_THAT(firsts, UnorderedElementsAre(0, 1, 2, 3));
}

TEST(ExclusiveRandom, PutBackReturnsOnlyWhatWasDrawnAndResetReturnsAll) {
  Random random(3);
  ExclusiveRandom draws;
  draws.Setup(3);
  const int first = draws.Peek(random);
  const int second = draws.Peek(random);
  // After two draws one index remains. Putting the first back makes two; the repeat and the
  // out-of-range 3 and -1 must add nothing.
  draws.PutBack(first);
  draws.PutBack(first);
  draws.PutBack(3);
  draws.PutBack(-1);
  const std::vector<int> rest = DrawAll(draws, random);
  EXPECT_EQ(rest.size(), 2u) << "an index put back twice, or outside the count, is drawn once";
  EXPECT_THAT(rest, testing::Contains(first));
  EXPECT_THAT(rest, testing::Not(testing::Contains(second)));

  draws.Reset();
  EXPECT_THAT(DrawAll(draws, random), UnorderedElementsAre(0, 1, 2));
  // A new Setup discards the old range, so index 2 is gone.
  draws.Setup(2);
  EXPECT_THAT(DrawAll(draws, random), UnorderedElementsAre(0, 1));
}

}  // namespace
}  // namespace dorvent::progression
