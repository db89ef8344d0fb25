/*
 * Builds a reward category for tests, with one entry per amount in the given order and the type
 * text stored exactly as passed.
 */
#include "liveops/support/reward_fixtures.h"

namespace dorvent::test {

liveops::RewardCategoryModel Category(std::string name, std::string type,
                                      const std::vector<int>& amounts) {
  liveops::RewardCategoryModel category;
  category.name_ = std::move(name);
  category.rewardType = std::move(type);
  for (const int amount : amounts) {
    category.rewards.push_back({.intData = amount});
  }
  return category;
}

}  // namespace dorvent::test
