#include <array>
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
    EXPECT_EQ(shown > 100, outcome == "ok");
    Do("relaunch kill; until menu");
    EXPECT_EQ(State("coins"), shown);
  }
}

TEST_F(Offers, TheBubbleLeavesWithTheMenuAndNeedsAVideo) {
  LaunchWithBubble();
  Do("wait 2");
  ASSERT_TRUE(SeesButton("WatchBubble"));
  Do("tap 0.5 0.5; until playing");
  EXPECT_FALSE(SeesButton("WatchBubble"));

  Do("sdk rewarded none; play 1; wait 3");
  EXPECT_FALSE(SeesButton("WatchBubble"));
}

TEST_F(Offers, TheBubbleDriftsOverNothingElseOnTheMenu) {
  // The classic menu with the mission's card, the badges and the promotional slot.
  Launch({.cohort = "classic_mission",
          .level = 5,
          .prefs = {{"RandomRewardBubbleIsActive", 1}, {"RandomRewardBubbleLastAppearLevel", 2}}});
  // A rect of `ui` as left, top, right and bottom.
  const auto edges = [](const Json& rect) {
    const auto at = [&rect](int i) { return rect.items()[i].As<float>(); };
    return std::array{at(0), at(1), at(0) + at(2), at(1) + at(3)};
  };
  const auto overlap = [&edges](const Json& a, const Json& b) {
    const auto [al, at, ar, ab] = edges(a);
    const auto [bl, bt, br, bb] = edges(b);
    return al < br && bl < ar && at < bb && bt < ab;
  };
  const auto inside = [&edges](const Json& inner, const Json& outer) {
    const auto [il, it, ir, ib] = edges(inner);
    const auto [ol, ot, orr, ob] = edges(outer);
    return il >= ol && it >= ot && ir <= orr && ib <= ob;
  };
  bool seen = false;
  for (int step = 0; step < 60; ++step) {
    Do("wait 0.5");
    const Json sight = Do("ui");
    const Json* bubble = nullptr;
    for (const Json& button : sight["buttons"].items()) {
      if (button["name"].As<std::string>() == "WatchBubble") bubble = &button["rect"];
    }
    if (!bubble) continue;
    seen = true;
    for (const char* list : {"texts", "buttons"}) {
      for (const Json& other : sight[list].items()) {
        const Json& rect = other["rect"];
        if (inside(rect, *bubble) ||
            (list == std::string("buttons") && other["name"].As<std::string>() == "WatchBubble")) {
          continue;
        }
        EXPECT_FALSE(overlap(*bubble, rect)) << "over " << other.Dump() << " at step " << step;
      }
    }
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
