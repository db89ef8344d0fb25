#pragma once

// Stand-in until the card picker lands; replaced by its own header at the merge.

#include <string>

#include "liveops/rewards/reward_model.h"

namespace dorvent::liveops {

enum class CardTypes { Blue = 0, Gold = 1 };

struct CardModel {
  CardTypes cardType = CardTypes::Blue;
  const RewardCategoryModel* rewardCategoryType = nullptr;

  CardTypes CardType() const { return cardType; }
  const RewardCategoryModel* RewardCategoryModel() const { return rewardCategoryType; }
};

struct ConcreteCardModel {
  CardTypes cardType = CardTypes::Blue;
  std::string id;
  const liveops::RewardCategoryModel* rewardCategoryModel = nullptr;
  const RewardModel* rewardModel = nullptr;
  bool isClaimed = false;
};

}  // namespace dorvent::liveops
