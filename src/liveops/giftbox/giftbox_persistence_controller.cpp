/*
 * Keeps the place reached in each reward category as an integer whose key is built from the
 * category's name. Reading and writing share that key, so renaming a category leaves its stored
 * place behind.
 */
#include "liveops/giftbox/giftbox_persistence_controller.h"

#include <string>

#include "liveops/rewards/reward_model.h"

namespace dorvent::liveops {
namespace {

std::string IndexKey(const RewardCategoryModel& category) {
  return category.name() + "_index";
}

}  // namespace

int GiftboxPersistenceController::GetRewardCategoryIndex(
    const RewardCategoryModel& category) const {
  return GetInt(IndexKey(category));
}

void GiftboxPersistenceController::SetRewardCategoryIndex(const RewardCategoryModel& category,
                                                          int index) {
  SetInt(IndexKey(category), index);
}

}  // namespace dorvent::liveops
