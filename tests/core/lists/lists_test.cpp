/*
 * Checks list access with indexes out of range and the seeded shuffle.
 */
#include "core/lists/lists.h"

#include <gmock/gmock.h>

namespace dorvent::core {
namespace {

TEST(ListsTest, IndexesOutsideAListAreClampedOrLooped) {
  const std::vector list{0, 1, 2, 3, 4};
  // A negative index loops to the last item, however far below zero: -3 gives 4, not the 2 of a
  // modulo. Above the end it wraps: 7 - 5 = 2.
  for (const auto& [index, clamped, looped] :
       {std::tuple{-3, 0, 4}, {0, 0, 0}, {4, 4, 4}, {5, 4, 0}, {7, 4, 2}}) {
    EXPECT_EQ(GetClamped(list, index), clamped) << index;
    EXPECT_EQ(GetLooped(list, index), looped) << index;
  }
  const std::vector<int> none;
  EXPECT_THROW(GetLooped(none, 3), std::out_of_range);
}

TEST(ListsTest, ASeededShuffleRepeatsAndReachesEveryOrder) {
  std::set<std::string> orders;
  for (int seed = 0; seed < 100; ++seed) {
    std::string first = "abc";
    std::string second = first;
    EXPECT_EQ(ShuffleArray(first, seed), ShuffleArray(second, seed));
    orders.insert(first);
  }
  // The set is sorted, so all six orders of three letters appear alphabetically.
  EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

}  // namespace
}  // namespace dorvent::core
