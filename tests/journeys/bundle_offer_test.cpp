/*
 * Drives the bundle offer through a running game: when its popup or full page opens, what a
 * purchase grants, how its time window ends and what a failure leaves. The tests launch a cohort
 * and level, then mix scripted clicks, waits and clock jumps with direct calls on the offer
 * manager and its page controller. Saved state carries over relaunches within a test, so the order
 * of steps matters.
 */
#include "core/coins/wallet.h"
#include "core/config/remote_configuration.h"
#include "corvane/corvane.h"
#include "corvane/stand_in.h"
#include "engine/scene/device.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "platform/preferences.h"
#include "screens/adverts/adds_manager.h"
#include "shop/knives/equip/player_weapon_changer.h"
#include "shop/knives/shop_data.h"
#include "shop/offer/iap_prompt_offer_item_handler.h"
#include "shop/offer/iap_prompt_offer_manager.h"
#include "shop/offer/iap_prompt_offer_page_controller.h"
#include "shop/trails/trail_shop_controller.h"

namespace dorvent::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr int kClassicOfferLevel = 11;
// Holds the saved window. Its absence shows that no window has been opened yet, and its value ends
// in the window's length, such as @00:05:00 for five minutes.
constexpr char kWindowKey[] = "IAPOfferShow_Date";

class BundleOffer : public Journey {
 protected:
  void LaunchWithPopup() {
    Launch({.cohort = "bundle_popup", .level = 1, .coins = 10});
    Do("wait 0.5");
  }
  void Relaunch(int secondsLater) {
    Do(fmt::format("clock +{}; relaunch quit; until menu; wait 1", secondsLater));
  }
  void Buy() {
    ClickWhenShown("BuyBundle");
    ClickWhenShown("ConfirmPurchase");
    Do("wait 0.3");
  }
  void ExpectWholeBundleAfterAKill() {
    // The total already counts coins that the state still shows as 0 while they fly. Reading it
    // before the kill gives the figure that the next start must show.
    const int coins = Coins().total();
    EXPECT_GE(coins, 100'000);
    Do("relaunch kill; until menu; wait 1");
    EXPECT_EQ(State("coins"), coins);
    auto& player = Require<shop::PlayerWeaponChanger>();
    EXPECT_EQ(player.weaponHolder->child(0).name(), "flame(Clone)");
    EXPECT_TRUE(player.object().FindDescendant("trail.galaxy")->active());
    EXPECT_TRUE(Corvane::AreAdsRemoved());
    EXPECT_FALSE(IsOpen() || SeesButton("BundleBadge"));
  }
  bool IsOpen() { return SeesButton("BuyBundle"); }

  static shop::IAPPromptOfferManager& Offer() { return Require<shop::IAPPromptOfferManager>(); }
};

TEST_F(BundleOffer, ThePopupGrantsEverythingAtOnceInBothLooks) {
  for (const auto& [cohort, level] :
       {std::pair{"bundle_popup", 1}, {"classic", kClassicOfferLevel}}) {
    SCOPED_TRACE(cohort);
    // One level too early: level 0 for bundle_popup and 10 for classic must not even save a
    // window.
    Launch({.cohort = cohort, .level = level - 1});
    Do("wait 1");
    EXPECT_FALSE(Prefs().HasKey(kWindowKey));

    Launch({.cohort = cohort, .level = level});
    Do("wait 1");
    for (const char* text : {"NEW KNIFE", "NEW TRAIL", "NO ADS", "100K", "80%", "4.99 USD"}) {
      EXPECT_TRUE(SeesText(text)) << text;
    }
    Buy();
    EXPECT_EQ(State("coins"), 0) << "they are still in flight";
    EXPECT_TRUE(SeesButton("Settings"));
    ExpectWholeBundleAfterAKill();
  }
}

TEST_F(BundleOffer, ADoubleTapBuysOnceAndCoinsSpentMeanwhileStaySpent) {
  LaunchWithPopup();
  Do("click BuyBundle");
  Offer().pageController->PurchaseOffer();
  ClickWhenShown("ConfirmPurchase");
  Do("wait 1.2");
  // Spent while the purchase is still paying out: 10 + 100,000 - 7 leaves 100,003. A grant that
  // wrote back an earlier balance would bring the 7 back.
  ASSERT_TRUE(Coins().TrySpend(7));
  Do("wait 1");
  EXPECT_EQ(State("coins"), 100'003);
  EXPECT_EQ(TakeEvents({"purchase"}).size(), 1u);
}

TEST_F(BundleOffer, NoFailureGrantsAnythingOrLeavesThePopupUnclosable) {
  LaunchWithPopup();
  Do("sdk purchase fail");
  Buy();
  Do("click BuyBundle");
  ClickWhenShown("CancelPurchase");
  ClickWhenShown("NoThanksBundle");
  ClickWhenShown("BundleBadge");

  Do("wait 4; click BuyBundle");
  auto& page = *Offer().pageController;
  // A failure that names another product must not release the page, so the No Thanks after it does
  // nothing.
  page.OnPurchaseFailure("Unknown", {.productId = "another"});
  page.OnClickNoThanks();
  EXPECT_TRUE(Find<shop::IAPPromptOfferItemHandler>()) << "our purchase is still under way";
  // A failure without a product id does release it. Nothing later dismisses the page, so this No
  // Thanks has to be what closes it.
  page.OnPurchaseFailure("Unknown", {});
  page.OnClickNoThanks();
  ClickWhenShown("CancelPurchase");
  Do("wait 0.3");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Coins().total(), 10);
  EXPECT_EQ(Values().selectedKnife.Value, 0);
  EXPECT_FALSE(Corvane::AreAdsRemoved());
}

TEST_F(BundleOffer, AWindowWaitsBehindTheBadgeEndsByItselfAndReturnsADayLater) {
  LaunchWithPopup();
  EXPECT_THAT(Prefs().GetString(kWindowKey), EndsWith("@00:05:00"));
  EXPECT_FALSE(SeesButton("NoThanksBundle"));
  ClickWhenShown("NoThanksBundle");
  Relaunch(60);
  EXPECT_FALSE(IsOpen());
  Do("click BundleBadge; wait 0.5");
  EXPECT_TRUE(IsOpen());

  // 60 s have gone already, so 240 more complete the 300 s window; the extra wait lets the open
  // page notice.
  Do("clock +240; wait 2.5");
  EXPECT_FALSE(IsOpen() || SeesButton("BundleBadge"));
  EXPECT_TRUE(SeesButton("TabKnives"));
  // The day runs from the window's end, not its start: 86,340 s after the end is too soon, though
  // 86,640 s after the start, and the next 60 s complete the 86,400.
  Relaunch(24 * 3600 - 60);
  EXPECT_FALSE(IsOpen());
  Relaunch(60);
  ClickWhenShown("NoThanksBundle");
  ASSERT_TRUE(SeesButton("BundleBadge"));
  Do("clock +300; wait 2.5");
  EXPECT_FALSE(SeesButton("BundleBadge"));
}

TEST_F(BundleOffer, ThePopupNeverCoversARunThatHasBegun) {
  Launch({.cohort = "bundle_popup"});
  // Makes the offer due at this level, so the run that the tap begins is what has to hold it back.
  Shared<core::RemoteConfiguration>().IAPPromptOfferConfig.FirstTimeAppearance = 0;
  Offer().OnExitCommunityEventsPopup();
  Do("tap 0.5 0.5; wait 1");
  EXPECT_EQ(Phase(), "playing");
  EXPECT_FALSE(IsOpen());
}

TEST_F(BundleOffer, ThePopupWaitsUntilTheWheelLevelIsOver) {
  // Hiding the menu's features, the popup took the wheel's taps with them, for good.
  Launch({.cohort = "classic_wheel", .level = 7, .coins = 1000});
  Do("click WheelOfFortuneButton; wait 0.5; click WheelOfFortunePay; wait 1");
  Shared<core::RemoteConfiguration>().IAPPromptOfferConfig.FirstTimeAppearance = 0;
  Offer().OnExitCommunityEventsPopup();
  Do("wait 1");
  EXPECT_FALSE(IsOpen());
  const float start = Do("state")["knife"]["z"].As<float>();
  Do("tap 0.5 0.6; wait 2");
  EXPECT_GT(Do("state")["knife"]["z"].As<float>(), start) << "the knife still flips";

  Do("run; click CollectWheelOfFortune; until menu; wait 1.5");
  EXPECT_TRUE(IsOpen()) << "back on the menu, the offer comes";
}

TEST_F(BundleOffer, TheFullPageOnlyFollowsAWinAndItsTrailNeedsNoShop) {
  Launch({.cohort = "classic_bundle_page", .level = 1});
  Do("wait 0.5; tap 0.5 0.5");
  // An ad closed in mid-run must not bring the page; the one closed after the win does.
  Require<screens::AddsManager>().ShowCheckPointFS();
  ClickWhenShown("CloseAd");
  Do("wait 0.5");
  ASSERT_FALSE(IsOpen());
  Do("run");
  ClickWhenShown("CloseAd");
  Buy();
  ExpectWholeBundleAfterAKill();
}

TEST_F(BundleOffer, EveryoneWhoWaitsForTheFullPageHearsOnceThatItHasClosed) {
  Launch({.cohort = "bundle_page"});
  Do("wait 0.5");
  std::vector<int> heard;
  const auto ask = [&heard](int who) {
    Offer().TryShowOfferEndScreen(0, [&heard, who] { heard.push_back(who); });
  };
  ask(1);
  ask(2);
  Do("wait 1");
  EXPECT_THAT(heard, ElementsAre());
  ClickWhenShown("NoThanksBundle");
  // Asked just after the page was dismissed, the third caller must still be answered, and the
  // first two not a second time.
  ask(3);
  Do("clock +400; wait 3");
  EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

TEST_F(BundleOffer, WithNoProductOrNoPrizeLeftThePageDoesNotOpen) {
  const std::function<void()> spoilers[] = {
      [] { Shared<corvane::StandIn>().settings.products.clear(); },
      [] {
        for (int id = 0; id < 30; ++id) {
          Require<shop::ShopData>().UnlockThisItem(id);
          Require<shop::TrailShopController>().RewardItemWithId(id);
        }
      }};
  for (const auto& spoil : spoilers) {
    Launch({.cohort = "bundle_page"});
    Do("wait 0.5");
    spoil();
    bool wentOn = false;
    // A caller goes on only through this callback, so it has to run even when no page opens.
    Offer().TryShowOfferEndScreen(0, [&wentOn] { wentOn = true; });
    Do("wait 0.5");
    EXPECT_TRUE(wentOn);
    EXPECT_FALSE(IsOpen());
  }
}

TEST_F(BundleOffer, OnlyADiscountBelowAHundredHasAFormerPrice) {
  LaunchWithPopup();
  const auto formerPrice = [](int discount) {
    Shared<core::RemoteConfiguration>().IAPPromptOfferConfig.DiscountAmount = discount;
    Offer().pageController->Prepare();
    return Require<shop::IAPPromptOfferItemHandler>().priceText->text();
  };
  // 4.99 / (1 - 0.80) = 24.95. At 100 the divisor would be 0, and at 150 negative, so no former
  // price is shown.
  EXPECT_EQ(formerPrice(80), "<s color=#FC5A37> 24.95 USD  </s> ");
  EXPECT_EQ(formerPrice(100), "");
  EXPECT_EQ(formerPrice(150), "");
}

TEST_F(BundleOffer, TheTimerReadsWhatItWritesAndTakesAnythingElseAsOver) {
  Launch();
  shop::IAPPromptOfferTimer timer;
  timer.Active(std::chrono::minutes(90));
  Do("wait 0.5");
  // 90 minutes less the half second waited is 01:29:59.5, and the fraction is dropped.
  EXPECT_EQ(timer.CalculateTimer(), "01:29:59");

  const std::string far = "18/12/2999 14:03:07@1.00:05:00";
  for (const char* damaged : {"", "@", "18/12/2999 14:03:07", "18/13/2999 14:03:07@00:05:00",
                              "18/12/2999 14:03:07@soon"}) {
    // A good window is loaded first, so a damaged one that was merely ignored would leave the year
    // 2999 behind and fail.
    timer.Load(far);
    EXPECT_EQ(timer.GetSaveData(), far);
    timer.Load(damaged);
    EXPECT_EQ(timer.FinishDate(), LocalNow()) << damaged;
  }
}

}  // namespace
}  // namespace dorvent::test
