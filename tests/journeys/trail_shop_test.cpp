/*
 * Drives the running game with scripted commands and checks what buying, choosing and being
 * granted trails, and watching coin videos, do to the balance, the stored preferences and the
 * trail behind the knife. The trail cases launch with a chosen cohort, balance or stored choice,
 * act through buttons or the shop's controller, and then compare the live scene with the state.
 * Relaunches in between show what had already been stored by then, so the helpers look the shop up
 * again at each call instead of keeping it. The video cases run one scenario over several pairs of
 * shop and offer.
 */
#include "core/coins/wallet.h"
#include "core/config/remote_configuration.h"
#include "engine/render/trail.h"
#include "engine/scene/device.h"
#include "engine/ui/image.h"
#include "journeys/journey.h"
#include "platform/preferences.h"
#include "screens/makeover/main_screen_remake_ui_button.h"
#include "screens/makeover/menu_tabs.h"
#include "shop/trails/trail_shop_controller.h"
#include "shop/trails/trail_view.h"

namespace dorvent::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The tests read and write the shop's preferences directly, so this must match its own keys:
// "trail_active" holds the chosen ID, and "trail_1_locked" holds 0 once trail 1 is bought.
const std::string kKeyPrefix = "Ostrel_Ostrel_Optimization_Trailshop_";

class TrailShop : public Journey {
 protected:
  // Picks the entrance by what is on screen at the moment of the call, since some cohorts have a
  // tab and others a separate button. Call it from the menu.
  void OpenShop() {
    ClickWhenShown(SeesButton("TabTrails") ? "TabTrails" : "TrailShopButton");
    Do("wait 0.5");
  }

  static shop::TrailShopController& Shop() { return Require<shop::TrailShopController>(); }
  /// The IDs of the trails that are switched on behind the player's knife.
  static std::vector<int> Worn() {
    // A list rather than a single ID, so that an old trail left on beside the new one fails the
    // check.
    std::vector<int> ids;
    const auto view = Shop().playerHolder->GetComponentInChildren<shop::TrailView>();
    for (const auto& [id, trail] : view->trailModels) {
      if (trail->active()) ids.push_back(id);
    }
    return ids;
  }
  static std::vector<int> Owned() {
    std::vector<int> ids;
    for (const shop::TrailItemPtr& item : Shop().GetItems()) {
      if (!item->IsLocked()) ids.push_back(item->id);
    }
    return ids;
  }
  // Needs a cohort with a Trails tab, because the tab that is found is used at once.
  static bool HasDot() {
    return screens::FindTab(screens::MenuTab::Trails)->notificationImage->object().activeSelf();
  }
};

TEST_F(TrailShop, APurchaseAndALaterChoiceOutliveAKill) {
  // The last of these has the shop switched off, but its tab still leads there.
  for (const auto& [cohort, price] : {std::pair{"default", 8000},
                                      {"classic", 3000},
                                      {"older_tab_bar", 3000},
                                      {"adverts", 3000}}) {
    SCOPED_TRACE(cohort);
    // The balance is exactly the price, so a purchase must succeed with nothing to spare and leave
    // 0.
    Launch({.cohort = cohort, .coins = price});
    OpenShop();
    Do("click Trail1");
    EXPECT_THAT(Worn(), ElementsAre(1));
    EXPECT_THAT(TakeEvents({"analytics"}), Contains("analytics:TrailShop_TrailPurchased"));
    Do("relaunch kill; until menu; wait 1");
    EXPECT_EQ(State("coins"), 0);
    EXPECT_THAT(Worn(), ElementsAre(1));
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs().GetInt(kKeyPrefix + "trail_1_locked", -1), 0);

    OpenShop();
    EXPECT_TRUE(SeesText("Selected"));
    // Trails 0 and 1 are the ones owned and 1 is selected, so the click on "Use" puts trail 0 back
    // on.
    Do("click Use; relaunch kill; until menu; wait 0.1");
    EXPECT_THAT(Worn(), ElementsAre(0));
    EXPECT_THAT(Owned(), ElementsAre(0, 1));
  }
}

TEST_F(TrailShop, OneCoinShortBuysNothingAndADoubleTapPaysOnce) {
  Launch({.coins = 17999});
  EXPECT_TRUE(HasDot());
  OpenShop();
  Do("click Trail2");
  EXPECT_EQ(State("coins"), 17999);
  EXPECT_THAT(Owned(), ElementsAre(0));

  // The first tap pays 8000, and 17999 - 8000 = 9999. The later taps move between owned trails and
  // must cost nothing.
  Do("click Trail1; click Trail1; click Trail0; click Trail1");
  EXPECT_EQ(State("coins"), 9999);
  EXPECT_FALSE(HasDot());
}

TEST_F(TrailShop, AGrantNeedsNoShopAndATrailThatIsNotListedGivesWayToTheFirst) {
  Launch({.cohort = "baseline", .coins = 7});
  EXPECT_THAT(Worn(), IsEmpty());
  EXPECT_FALSE(SeesButton("TrailShopButton"));
  // This cohort shows no way into the shop, yet its controller is there and takes the grant
  // directly.
  Shop().RewardItemWithId(5);
  Do("wait 0.1; relaunch kill; until menu; wait 0.1");
  EXPECT_THAT(Worn(), ElementsAre(5));
  EXPECT_EQ(State("coins"), 7);

  for (int unlisted : {7, 8, 99}) {
    Prefs().SetInt(kKeyPrefix + "trail_active", unlisted);
    Do("relaunch quit; until menu; wait 0.1");
    EXPECT_THAT(Worn(), ElementsAre(0));
  }
}

TEST_F(TrailShop, AStoredTrailThatIsNotOwnedGivesWayToTheFirstAndStaysForSale) {
  // The offer's trail is listed in "classic" only.
  for (const auto& [cohort, stored] : {std::pair{"default", 3}, {"classic", 3}, {"classic", 8}}) {
    SCOPED_TRACE(fmt::format("{}, trail {}", cohort, stored));
    Launch({.cohort = cohort, .coins = 100, .prefs = {{kKeyPrefix + "trail_active", stored}}});
    EXPECT_THAT(Worn(), ElementsAre(0));
    EXPECT_THAT(Owned(), ElementsAre(0));
    OpenShop();
    Do(fmt::format("click Trail{}; relaunch kill; until menu; wait 0.1", stored));
    EXPECT_THAT(Worn(), ElementsAre(0));
    EXPECT_THAT(Owned(), ElementsAre(0));
    // The default of 1 lets a key that was never written count as locked.
    EXPECT_NE(Prefs().GetInt(kKeyPrefix + fmt::format("trail_{}_locked", stored), 1), 0);
    EXPECT_EQ(State("coins"), 100);
  }
}

TEST_F(TrailShop, TheDailyTrailIsNeverSoldAndItsGrantIsFree) {
  Launch({.cohort = "baseline", .coins = 500});
  Shared<core::RemoteConfiguration>().QuorrinConfig.IsDailyRewardsEnabled = true;
  // Opened through the controller, as this cohort has no button for it, and after the flag is set,
  // so that the daily trail is on offer.
  Shop().OpenShop();
  Do("wait 0.5; click Daily Reward");
  EXPECT_THAT(Owned(), ElementsAre(0));
  Shop().RewardItemWithId(7);
  EXPECT_THAT(Worn(), ElementsAre(7));
  EXPECT_FALSE(SeesText("Daily Reward"));
  EXPECT_EQ(State("coins"), 500);
}

TEST_F(TrailShop, AKnifeThatIsPutElsewhereLeavesNoStreak) {
  Launch();
  Object& knife = *Shop().playerHolder;
  const auto ribbon = knife.GetComponentInChildren<Trail>();
  Do("tap 0.5 0.5; wait 0.3");
  ASSERT_GT(ribbon->points().size(), 5u);
  knife.SetPosition(knife.position() + kUp * 30.0f);
  Do("wait 0.05");
  // Points kept from before the 30-unit jump would put the two ends about that far apart, well
  // over the limit of 5.
  const auto points = ribbon->points();
  EXPECT_LT(glm::distance(points.front().position, points.back().position), 5);
}

struct VideoOffer {
  const char* cohort;
  const char* entrance;
  const char* button;
};

class VideoCoins : public Journey, public testing::WithParamInterface<VideoOffer> {
 protected:
  // Returns at the first change of the total, while more coins may still be on their way. It gives
  // up silently after 100 steps of 0.1 seconds, leaving the failure to the caller's next check.
  void WatchUntilEarned() {
    const int before = Coins().total();
    ClickWhenShown(GetParam().button);
    for (int step = 0; step < 100 && Coins().total() == before; ++step) {
      Do("wait 0.1");
    }
  }
};

TEST_P(VideoCoins, OnlyAWatchedVideoPaysAndNoCoinIsLostWhileTheyArrive) {
  Launch({.cohort = GetParam().cohort, .coins = 100});
  ClickWhenShown(GetParam().entrance);
  Do("wait 0.5; sdk rewarded fail");
  Do(fmt::format("click {}; wait 5; sdk rewarded ok", GetParam().button));
  EXPECT_EQ(State("coins"), 100);

  WatchUntilEarned();
  Do("wait 1.4");
  // Spends while the coins arrive: 100 + 5000 - 30 = 5070. An arrival that restored an older total
  // would bring the 30 back.
  ASSERT_TRUE(Coins().TrySpend(30));
  Do("wait 1");
  EXPECT_EQ(State("coins"), 5070);

  WatchUntilEarned();
  // Killed at the first change of the total, the game must still keep the whole reward: 5070 +
  // 5000 = 10070.
  Do("relaunch kill; until menu");
  EXPECT_EQ(State("coins"), 10070);
}

INSTANTIATE_TEST_SUITE_P(
    InBothShopsAndLooks, VideoCoins,
    testing::Values(VideoOffer{"default", "TabTrails", "WatchTrailMoney"},
                    VideoOffer{"default", "TabKnives", "WatchExtraMoney"},
                    VideoOffer{"classic", "TrailShopButton", "WatchTrailMoney"},
                    VideoOffer{"classic", "KnifeShopButton", "WatchExtraMoney"}),
    [](const auto& info) { return fmt::format("{}_{}", info.param.cohort, info.param.button); });

TEST_F(TrailShop, WithNoVideoTheKnifeShopHidesItsOfferAndTheTrailShopStaysUsable) {
  Launch({.coins = 8000});
  Do("sdk rewarded none; wait 0.5; click TabKnives; wait 0.5");
  EXPECT_FALSE(SeesButton("WatchExtraMoney"));
  OpenShop();
  // The tap on an offer without a video must not block the purchase after it, which takes all 8000
  // coins.
  Do("click WatchTrailMoney; wait 0.5; click Trail1");
  EXPECT_EQ(State("coins"), 0);
}

}  // namespace
}  // namespace dorvent::test
