#include "liveops/giftbox/giftbox_controller.h"

#include <gmock/gmock.h>

#include "core/config/remote_configuration.h"
#include "engine/scene/shared.h"
#include "liveops/support/reward_fixtures.h"
#include "support/engine_test.h"

namespace dorvent::liveops {
namespace {

using test::Category;

/// A gift of three cards, every third level: a knife, then coins for the slots past the list.
class GiftboxCards : public test::EngineTest {
 protected:
  GiftboxCards() {
    // Two knives, then coins.
    knives.useWhenFinished = &coins;
    settings.levelInterval = 3;
    settings.giftboxCardAmountSequenceLoop = {3};
    const GiftboxContentModel three{.cardAmount = 3, .rewardCategories = {&knives, &coins}};
    settings.giftboxContentModels = {three};
    settings.giftboxContentModelsUIMakeover = {three};
    controller = NewObject("Gifts").Add<GiftboxController>();
    controller->giftboxSettingsModel = &settings;
  }

  struct Dealt {
    std::string category;
    int amount;
    std::string id;

    bool operator==(const Dealt&) const = default;
    friend void PrintTo(const Dealt& d, std::ostream* out) {
      *out << d.category << " " << d.amount << " " << d.id;
    }
  };

  std::vector<Dealt> Deal(int level) {
    std::vector<Dealt> dealt;
    for (const ConcreteCardModel& card : controller->GetCards(level)) {
      EXPECT_EQ(card.cardType, CardTypes::Gold);
      dealt.push_back({card.rewardCategoryModel->name(), card.rewardModel->intData, card.id});
    }
    return dealt;
  }

  RewardCategoryModel knives = Category("TestKnives", "Skins", {13, 15});
  RewardCategoryModel coins = Category("TestCoins", "COINS", {1000, 2500, 5000, 7500});
  GiftboxSettingsModel settings;
  Handle<GiftboxController> controller;
};

TEST_F(GiftboxCards, SlotsPastTheListShareTheLastCategoryAndAUsedUpOneFallsThrough) {
  EXPECT_THAT(Deal(3), testing::ElementsAre(Dealt{"TestKnives", 13, "TestKnives_0"},
                                            Dealt{"TestCoins", 1000, "TestCoins_0"},
                                            Dealt{"TestCoins", 1000, "TestCoins_0"}));

  // Both knives given: the knife slot deals from the start of the coins, and says so, so that a
  // claim moves the coins on and not the knives (which is why the coins' first prize repeats).
  controller->persistenceController.SetRewardCategoryIndex(knives, 2);
  controller->persistenceController.SetRewardCategoryIndex(coins, 1);
  EXPECT_THAT(Deal(6), testing::ElementsAre(Dealt{"TestCoins", 1000, "TestCoins_0"},
                                            Dealt{"TestCoins", 2500, "TestCoins_1"},
                                            Dealt{"TestCoins", 2500, "TestCoins_1"}));
}

TEST_F(GiftboxCards, BalancingRaisesTheAuthoredCoinPrizesOnEveryGiftAndLeavesKnivesAlone) {
  Shared<core::RemoteConfiguration>().S6Config.IsEconomyBalanceEnabled = true;
  const struct {
    int index, knife, coins;
  } cases[] = {{0, 13, 1000}, {1, 15, 5000}, {2, 15, 7500}, {3, 15, 10000}, {1, 15, 5000}};
  for (const auto& [index, knife, amount] : cases) {
    controller->persistenceController.SetRewardCategoryIndex(coins, index);
    controller->persistenceController.SetRewardCategoryIndex(knives, std::min(index, 1));
    const std::vector<Dealt> dealt = Deal(3);
    ASSERT_EQ(dealt.size(), 3u);
    EXPECT_EQ(dealt[0].amount, knife) << index;
    EXPECT_EQ(dealt[1].amount, amount) << index;
  }
  // What the designer wrote stays as it was.
  EXPECT_EQ(coins.rewards[1].intData, 2500);
}

}  // namespace
}  // namespace dorvent::liveops
