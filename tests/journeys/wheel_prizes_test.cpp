/*
 * Checks that the win panel's search for a knife prize goes through the list in order, passes over
 * knives already unlocked and says when none is left.
 */
#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "bonus/wheel_of_fortune/win_panel.h"
#include "journeys/journey.h"
#include "liveops/rewards/reward_handler.h"
#include "liveops/rewards/reward_model.h"

namespace dorvent {
namespace {

using bonus::WheelOfFortuneManager;
using bonus::WinPanel;

class WheelPrizeList : public test::Journey {};

// The prize list is there with the wheel off, since the flying boss gives it away too.
TEST_F(WheelPrizeList, OffersTheFirstKnifeNotOwnedUntilAllAreOwned) {
  Launch({.cohort = "default"});
  const auto manager = WheelOfFortuneManager::Instance();
  ASSERT_TRUE(manager && manager->WinPanel);
  const WinPanel& panel = *manager->WinPanel;
  ASSERT_TRUE(panel.SkinRewards);

  int skinId = 0;
  ui::Sprite sprite;
  const liveops::RewardModel* model = nullptr;
  std::vector<int> found;
  while (panel.SearchSkinAward(skinId, sprite, model)) {
    ASSERT_TRUE(model);
    EXPECT_EQ(model->intData, skinId);
    found.push_back(skinId);
    panel.SkinRewardHandler->UnlockReward(*panel.SkinRewards, *model, nullptr);
    // The loop ends when the search fails, so this bound stops it if unlocking a knife does not
    // change what is found.
    ASSERT_LT(found.size(), 10u) << "an unlocked knife is offered again";
  }
  EXPECT_EQ(found, (std::vector<int>{19, 20, 21, 22}));
  // A failed search clears its outputs, so the last find, 22, does not linger in them.
  EXPECT_EQ(skinId, -1);
  EXPECT_EQ(model, nullptr);
}

}  // namespace
}  // namespace dorvent
