/*
 * Builds the event settings in memory and checks what the controller makes of the stored progress:
 * the pickups required, the card on offer and the time left. The tests write the event index,
 * claimed rewards and start time to the preferences, and the controller takes them up on its next
 * call, so one controller serves all cases of a test.
 */
#include "liveops/pickup_events/pickup_events_controller.h"

#include <gmock/gmock.h>

#include "engine/scene/device.h"
#include "liveops/support/reward_fixtures.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace dorvent::liveops {
namespace {

using test::Category;

/// Eight themes, counts of 5 and then 8, and cards of coins and knives in turn.
class PickupEventsNumbering : public test::EngineTest {
 protected:
  PickupEventsNumbering() {
    for (int i = 0; i < 8; ++i) {
      settings.events.push_back({.type = static_cast<core::CollectibleTypes>(i)});
    }
    // Both looks get the same themes, so the choice of look does not change which theme an event
    // has.
    settings.UIMakeoverEvents = settings.events;
    settings.collectiblesRequired = {5, 8};
    // The schedule holds the addresses of the two fixture categories, which is also what lets a
    // test compare a card's category by pointer.
    settings.cardSchedule = {{CardTypes::Blue, &coins}, {CardTypes::Gold, &knives}};
    controller = NewObject("Events").Add<PickupEventsController>();
    controller->settingsModel = &settings;
  }

  // The keys must match the ones the controller reads, or the cases would run on whatever progress
  // was there before.
  void SetEvent(int index, int rewardsClaimed) {
    Prefs().SetInt("Ostrel_PickupEvents_eventIndex", index);
    Prefs().SetInt("Ostrel_PickupEvents_rewardsClaimed", rewardsClaimed);
  }

  RewardCategoryModel coins = Category("TestCoins", "Coins", {100, 200, 300, 400});
  RewardCategoryModel knives = Category("TestKnives", "Skins", {12, 14});
  PickupEventsSettingsModel settings;
  Handle<PickupEventsController> controller;
};

TEST_F(PickupEventsNumbering, TheLastCountHoldsForEveryLaterEvent) {
  const int expected[] = {5, 8, 8, 8, 8};
  for (int index = 0; index < 5; ++index) {
    SetEvent(index, 0);
    EXPECT_EQ(controller->CollectiblesRequired(), expected[index]) << index;
  }
  // A damaged negative number counts as the first event.
  SetEvent(-3, 0);
  EXPECT_EQ(controller->CollectiblesRequired(), 5);
}

TEST_F(PickupEventsNumbering, CardsGoRoundTheScheduleAndPrizesByTheCardsWonSoFar) {
  // The event index picks the schedule entry and the claimed count picks the prize: index 4 gives
  // 4 % 2 = 0, coins on a blue card, and 3 claimed gives the fourth coin prize, 400.
  const struct {
    int index, claimed;
    const RewardCategoryModel* category;
    int prize;
    CardTypes look;
  } cases[] = {{0, 0, &coins, 100, CardTypes::Blue},
               {1, 1, &knives, 14, CardTypes::Gold},
               {2, 2, &coins, 300, CardTypes::Blue},
               {3, 1, &knives, 14, CardTypes::Gold},
               {4, 3, &coins, 400, CardTypes::Blue}};
  for (const auto& [index, claimed, category, prize, look] : cases) {
    SetEvent(index, claimed);
    const ConcreteCardModel card = controller->CurrentCard();
    // Stops the test here, as the prize is dereferenced below.
    ASSERT_TRUE(card.rewardModel) << index;
    EXPECT_EQ(card.rewardCategoryModel, category) << index;
    EXPECT_EQ(card.rewardModel->intData, prize) << index;
    EXPECT_EQ(card.cardType, look) << index;
  }
}

TEST_F(PickupEventsNumbering, TheTimeLeftCountsWholeSecondsFromTheStoredStart) {
  const DateTime now = TheDevice().clock().Now();
  Prefs().SetString("Ostrel_PickupEvents_eventStartTimestamp",
                    std::to_string(now.unixSeconds() - 3600));
  // The fixture sets no duration, so the model's default of 24 hours applies: 86400 - 3600 = 82800
  // seconds.
  EXPECT_EQ(controller->TimeRemaining(now), 23 * 3600);
  // Over, and below zero by as long as it has been over.
  EXPECT_EQ(controller->TimeRemaining(now + std::chrono::hours(24)), -3600);
}

}  // namespace
}  // namespace dorvent::liveops
