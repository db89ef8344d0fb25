/*
 * Finds the prize at a running index by walking from one list to its fallback, taking off the
 * length of each list it passes. Get hands back the entry together with its identifier and the
 * list it came from.
 */
#include <algorithm>
#include <cctype>

#include "liveops/rewards/reward_model.h"
#include "platform/log.h"

namespace dorvent::liveops {

bool RewardCategoryModel::IsOfType(std::string_view type) const {
  return std::ranges::equal(rewardType, type, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

bool RewardCategoryModel::IsFinishedForIndex(int index) const {
  return useWhenFinished && index >= static_cast<int>(rewards.size());
}

const RewardModel* RewardCategoryModel::Get(int index, std::string& rewardId,
                                            const RewardCategoryModel*& actualCategoryModel) const {
  const RewardCategoryModel* category = this;
  while (category->IsFinishedForIndex(index)) {
    if (category->rewards.empty()) break;  // An empty list with a fallback would never move on.
    const int count = static_cast<int>(category->rewards.size());
    // With 3 entries and index 7 this gives (7 - 3) % 3 = 1, the same as taking off 3 twice.
    if (category->useWhenFinished == category) {
      // It runs on in itself: what a long loop would come to.
      index = (index - count) % count;
      break;
    }
    index -= count;
    category = category->useWhenFinished;
  }
  actualCategoryModel = category;
  if (category->rewards.empty()) {
    rewardId.clear();
    Log("Reward category {} has no reward to give", category->name_);
    return nullptr;
  }
  const int count = static_cast<int>(category->rewards.size());
  // Without a fallback the two part ways past the end: with 3 entries, index 4 gives an identifier
  // ending in _1 but the entry at place 2.
  rewardId = fmt::format("{}_{}", category->name_, index % count);
  return &category->rewards[std::clamp(index, 0, count - 1)];
}

}  // namespace dorvent::liveops
