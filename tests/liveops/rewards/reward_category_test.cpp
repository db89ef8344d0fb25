/*
 * Checks how a reward category turns a running index into an entry, an id and the category that
 * supplied them. Get walks from a category to its useWhenFinished fallback, and Deal gathers what
 * it returns into one value that the tests can compare.
 */
#include <limits>

#include <gmock/gmock.h>

#include "liveops/rewards/reward_model.h"

namespace dorvent::liveops {
namespace {

// Each entry carries its own position as its amount, so a dealt amount tells which entry was
// chosen.
RewardCategoryModel Category(std::string name, int size, std::string type = "coins") {
  RewardCategoryModel category;
  category.name_ = std::move(name);
  category.rewardType = std::move(type);
  for (int k = 0; k < size; ++k) {
    category.rewards.push_back({.intData = k});
  }
  return category;
}

struct Dealt {
  std::string category;  ///< Where it was found.
  int entry;
  std::string id;
};

// An entry of -1 means that no reward was dealt. The category is read even then, so Get must set
// it when it returns null.
Dealt Deal(const RewardCategoryModel& category, int index) {
  std::string id;
  const RewardCategoryModel* actual = nullptr;
  const RewardModel* reward = category.Get(index, id, actual);
  return {actual->name(), reward ? reward->intData : -1, id};
}

TEST(RewardCategory, HandsOutItsListThenTheLastEntryOrItsFallback) {
  const RewardCategoryModel three = Category("Three", 3);
  RewardCategoryModel two = Category("Two", 2);
  two.useWhenFinished = &three;
  RewardCategoryModel loop = Category("Loop", 2);
  // A category that falls back to itself starts over: index 5 with two entries gives 5 mod 2 = 1.
  loop.useWhenFinished = &loop;

  const struct {
    const RewardCategoryModel& category;
    int index;
    Dealt expected;
  } cases[] = {
      {three, 0, {"Three", 0, "Three_0"}},
      {three, 2, {"Three", 2, "Three_2"}},
      {three, 3, {"Three", 2, "Three_0"}},
      {three, 4, {"Three", 2, "Three_1"}},
      {three, -1, {"Three", 0, "Three_-1"}},
      {two, 1, {"Two", 1, "Two_1"}},
      {two, 4, {"Three", 2, "Three_2"}},
      {two, 5, {"Three", 2, "Three_0"}},
      {loop, 5, {"Loop", 1, "Loop_1"}},
      {loop, 6, {"Loop", 0, "Loop_0"}},
      // From a damaged store, at once.
      {loop, std::numeric_limits<int>::max(), {"Loop", 1, "Loop_1"}},
  };
  // Past the end, the length is subtracted before moving on. For Two, index 5 becomes 5 - 2 = 3 in
  // Three, which is past its end too: the last entry is dealt, with id number 3 - 3 = 0.
  for (const auto& [category, index, expected] : cases) {
    const Dealt dealt = Deal(category, index);
    EXPECT_EQ(dealt.category, expected.category) << category.name() << " " << index;
    EXPECT_EQ(dealt.entry, expected.entry) << category.name() << " " << index;
    EXPECT_EQ(dealt.id, expected.id) << category.name() << " " << index;
  }
}

TEST(RewardCategory, AChainThatReachesAnEmptyCategoryDealsNothingAndEnds) {
  RewardCategoryModel empty = Category("Empty", 0);
  empty.useWhenFinished = &empty;
  RewardCategoryModel one = Category("One", 1);
  one.useWhenFinished = &empty;

  EXPECT_EQ(Deal(one, 0).entry, 0);
  // The index passes the single entry and lands in a category that has none and points to itself,
  // so the walk must notice the zero length.
  const Dealt past = Deal(one, 3);
  EXPECT_EQ(past.entry, -1);
  EXPECT_EQ(past.category, "Empty");
  EXPECT_EQ(past.id, "");
}

TEST(RewardCategory, TypesAreReadWithoutRegardToCase) {
  EXPECT_TRUE(Category("A", 1, "COINS").IsOfType(RewardCategoryModel::kCoins));
  EXPECT_TRUE(Category("B", 1, "Skins").IsOfType(RewardCategoryModel::kSkins));
  // Case is ignored but the whole word must match.
  EXPECT_FALSE(Category("C", 1, "skin").IsOfType(RewardCategoryModel::kSkins));
}

}  // namespace
}  // namespace dorvent::liveops
