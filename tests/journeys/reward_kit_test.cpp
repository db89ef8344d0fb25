/*
 * Grants rewards straight through the reward handler in a running game and checks what the player
 * then owns. Coins are granted under two cohorts and a knife by its initial id. A relaunch with a
 * kill afterwards shows what had already reached the store, and the handler is looked up again
 * after it.
 */
#include "core/coins/wallet.h"
#include "journeys/journey.h"
#include "liveops/rewards/reward_handler.h"
#include "shop/knives/shop_data.h"

namespace dorvent {
namespace {

using liveops::RewardCategoryModel;
using liveops::RewardHandler;
using liveops::RewardModel;

constexpr int kIcicle = 14;  // A knife of the reward page.

RewardCategoryModel Category(std::string type) {
  RewardCategoryModel category;
  category.name_ = "Test";
  category.rewardType = std::move(type);
  return category;
}

class RewardKit : public test::Journey {};

TEST_F(RewardKit, CoinsArriveAsTheLookCountsThemAndAreSavedAtOnce) {
  for (const std::string cohort : {"classic", "default"}) {
    Launch({.cohort = cohort, .coins = 50});
    Require<RewardHandler>().UnlockReward(Category("Coins"), {.intData = 100}, nullptr);
    // Under "default" the balance still reads 50 right after the grant and 150 once the wait is
    // over; under "classic" it is 150 at once.
    const bool counts = cohort == "default";
    EXPECT_EQ(Coins().balance(), counts ? 50 : 150) << cohort;
    Do("wait 0.6");
    EXPECT_EQ(State("coins"), 150) << cohort;

    // Granted and at once killed: the coins are in the store.
    Launch({.cohort = cohort, .coins = 50});
    // Lower case here and a capital above must both pay, so the type is matched without regard to
    // case.
    Require<RewardHandler>().UnlockReward(Category("coins"), {.intData = 100}, nullptr);
    Do("relaunch kill; until menu");
    EXPECT_EQ(State("coins"), 150) << cohort;
  }
}

TEST_F(RewardKit, AKnifeIsOwnedSelectedAndKeptAndAnUnknownOneGivesNothing) {
  Launch({.cohort = "default"});
  auto& handler = Require<RewardHandler>();
  const RewardCategoryModel skins = Category("SKINS");
  const RewardModel icicle{.intData = kIcicle};
  EXPECT_FALSE(handler.IsRewardedWith(skins, icicle));
  // Coins count as rewarded before any grant, while a knife does so once it is owned.
  EXPECT_TRUE(handler.IsRewardedWith(Category("coins"), icicle));

  handler.UnlockReward(skins, icicle, nullptr);
  EXPECT_TRUE(handler.IsRewardedWith(skins, icicle));
  Do("relaunch kill; until menu");
  const auto shop = RewardHandler::CurrentShopData();
  ASSERT_TRUE(shop);
  const auto item = shop->GetItemByInitialId(kIcicle);
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->unlocked);
  // The selection holds the shop's own ID, which is looked up through the initial id.
  EXPECT_EQ(Values().selectedKnife.Value, item->ID);

  const int coins = State("coins");
  // Neither an unknown knife nor an unknown category may touch the coins or the selection. The
  // unknown knife still reports itself as rewarded.
  Require<RewardHandler>().UnlockReward(skins, {.intData = 999}, nullptr);
  Require<RewardHandler>().UnlockReward(Category("gems"), {.intData = 5}, nullptr);
  EXPECT_EQ(State("coins"), coins);
  EXPECT_EQ(Values().selectedKnife.Value, item->ID);
  EXPECT_TRUE(Require<RewardHandler>().IsRewardedWith(skins, {.intData = 999}));
}

}  // namespace
}  // namespace dorvent
