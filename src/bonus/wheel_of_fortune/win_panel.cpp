#include "bonus/wheel_of_fortune/win_panel.h"

#include "liveops/rewards/reward_handler.h"

namespace dorvent::bonus {

bool WinPanel::SearchSkinAward(int& skinId, ui::Sprite& sprite,
                               const liveops::RewardModel*& model) const {
  if (SkinRewards && SkinRewardHandler) {
    for (const liveops::RewardModel& entry : SkinRewards->rewards) {
      if (SkinRewardHandler->IsRewardedWith(*SkinRewards, entry)) continue;
      skinId = entry.intData;
      sprite = SkinRewardHandler->IconOf(*SkinRewards, entry);
      model = &entry;
      return true;
    }
  }
  skinId = -1;
  sprite = {};
  model = nullptr;
  return false;
}

}  // namespace dorvent::bonus
