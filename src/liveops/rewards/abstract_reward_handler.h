#pragma once

#include "engine/scene/object.h"
#include "liveops/rewards/reward_model.h"

namespace dorvent::liveops {

/// Gives the player a prize. The live-ops features find one in the scene.
class AbstractRewardHandler {
 public:
  virtual ~AbstractRewardHandler() = default;

  /// Whether this prize may be dealt now.
  virtual bool IsRewardAvailable(const RewardModel& reward) const = 0;
  /// `origin`, a rectangle of the interface that the prize came from, may be null.
  virtual void UnlockReward(const RewardCategoryModel& category, const RewardModel& reward,
                            Object* origin) = 0;
};

}  // namespace dorvent::liveops
