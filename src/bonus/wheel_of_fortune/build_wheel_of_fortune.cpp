#include "bonus/wheel_of_fortune/build_wheel_of_fortune.h"

#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "liveops/rewards/reward_catalogue.h"
#include "liveops/rewards/reward_handler.h"

namespace dorvent::bonus {

void BuildWheelOfFortune(GameScene& scene) {
  auto& manager = scene.AddManager<WheelOfFortuneManager>("WheelOfFortuneManager");
  auto& panel = NewObject("WheelOfFortuneWinPanel").Add<WinPanel>();
  panel.SkinRewards = &Shared<liveops::RewardCatalogue>().Category("WheelOfFortuneKnives");
  panel.SkinRewardHandler = liveops::RewardHandler::Instance();
  manager.WinPanel = panel;
}

}  // namespace dorvent::bonus
