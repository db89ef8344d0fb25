/*
 * Drives the offers tied to adverts as a player meets them: buying adverts away, the reward bubble
 * and the screen for an idle player. A test launches with its own stored values, sends commands
 * through Do and then reads buttons, coins and events. The sdk's answer is set before the click
 * that asks for it. Kills soon after a purchase or reward check that the result was already
 * stored.
 */
#include <string>

#include "journeys/journey.h"

namespace dorvent {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Offers : public test::Journey {
 protected:
  void LaunchWithBubble() {
    Launch(
        {.cohort = "adverts",
         .level = 6,
         .coins = 100,
         .prefs = {{"RandomRewardBubbleIsActive", 1}, {"RandomRewardBubbleLastAppearLevel", 2}}});
  }
};

TEST_F(Offers, NoAdsOnceBoughtNeverComesBackButAFailedPurchaseChangesNothing) {
  Launch({.cohort = "adverts", .level = 4});
  Do("sdk purchase fail");
  ClickWhenShown("BuyNoAds");
  ClickWhenShown("ConfirmPurchase");
  // The button has to be back after the kill for the next click to find it, which shows that the
  // failed purchase left no trace.
  Do("wait 1; relaunch kill; until menu; sdk purchase ok");

  ClickWhenShown("BuyNoAds");
  ClickWhenShown("ConfirmPurchase");
  Do("wait 0.2; relaunch kill; events; until menu; wait 3");
  EXPECT_FALSE(SeesButton("BuyNoAds"));
  EXPECT_FALSE(SeesButton("RemoveAds"));
  Do("run; wait 3");
  EXPECT_FALSE(SeesButton("CloseAd"));
  EXPECT_THAT(TakeEvents({"banner"}), IsEmpty());
}

TEST_F(Offers, TheBubblePaysOnlyForAWatchedVideoAndIsUsedUpEitherWay) {
  for (const std::string outcome : {"ok", "fail"}) {
    LaunchWithBubble();
    Do("sdk rewarded " + outcome);
    ClickWhenShown("WatchBubble");
    Do("wait 6");
    EXPECT_THAT(TakeEvents({"rewarded"}), Contains("rewarded:RewardBubbleRV"));
    EXPECT_FALSE(SeesButton("WatchBubble"));
    const int shown = State("coins");
    // One check for both outcomes: ok has to end above the 100 coins of the launch, fail must not.
    EXPECT_EQ(shown > 100, outcome == "ok");
    Do("relaunch kill; until menu");
    EXPECT_EQ(State("coins"), shown);
  }
}

TEST_F(Offers, TheBubbleLeavesWithTheMenuAndNeedsAVideo) {
  LaunchWithBubble();
  Do("wait 2");
  ASSERT_TRUE(SeesButton("WatchBubble"));
  // Below where the bubble drifts.
  Do("tap 0.5 0.75; until playing");
  EXPECT_FALSE(SeesButton("WatchBubble"));

  Do("sdk rewarded none; play 1; wait 3");
  EXPECT_FALSE(SeesButton("WatchBubble"));
}

TEST_F(Offers, TheBubbleDriftsOverNothingElseOnTheMenu) {
  // The classic menu with the mission's card, the badges and the promotional slot.
  Launch({.cohort = "classic_mission",
          .level = 5,
          .prefs = {{"RandomRewardBubbleIsActive", 1}, {"RandomRewardBubbleLastAppearLevel", 2}}});
  bool seen = false;
  for (int step = 0; step < 60; ++step) {
    Do("wait 0.5");
    const auto overlaps = OverlapsOf("WatchBubble");
    // No result means that the bubble is not up at this step. Without seen, a bubble that never
    // came would pass unnoticed.
    if (!overlaps) continue;
    seen = true;
    EXPECT_THAT(*overlaps, IsEmpty()) << "at step " << step;
  }
  EXPECT_TRUE(seen);
}

TEST_F(Offers, AnIdlePlayerIsShownAScreenThatCanBeLeft) {
  Launch({.cohort = "adverts"});
  Do("wait 15");
  EXPECT_FALSE(SeesButton("CloseInactivity"));
  ClickWhenShown("CloseInactivity");
  Do("play 1");
}

}  // namespace
}  // namespace dorvent
