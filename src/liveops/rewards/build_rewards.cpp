/*
 * Puts the prize handler into the scene as a manager named RewardHandler.
 */
#include "liveops/rewards/build_rewards.h"

#include "liveops/rewards/reward_handler.h"

namespace dorvent::liveops {

void BuildRewards(GameScene& scene) {
  scene.AddManager<RewardHandler>("RewardHandler");
}

}  // namespace dorvent::liveops
