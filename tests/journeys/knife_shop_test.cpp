/*
 * Plays through the knife shop under several cohorts, covering coin purchases, gold finishes won
 * by video, the roulette and the free knife. Tests act through driver commands and then compare
 * what is on screen with the game's live objects, such as the held model and the stored unlocks.
 * Many of them kill and relaunch the game midway, so a result counts only if it was saved in time.
 * A Launch without a data folder starts a new player, which keeps the rounds of a loop
 * independent.
 */
#include "engine/geometry/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sight.h"
#include "journeys/journey.h"
#include "platform/temporary_folder.h"
#include "screens/makeover/main_screen_remake_ui_button.h"
#include "screens/makeover/menu_tabs.h"
#include "shop/knives/equip/player_weapon_changer.h"
#include "shop/knives/gifts/shop_onboarding.h"
#include "shop/knives/items/knife_catalogue.h"
#include "shop/knives/shop_data.h"

namespace dorvent::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The helpers look their objects up on each call, so they stay usable after a relaunch, whereas a
// reference kept by a test would not.
class KnifeShop : public Journey {
 protected:
  // Cohorts differ in their entrance. The choice is made once, from what is visible now, so the
  // menu must have settled: if neither button is up yet, the wait is for KnifeShopButton.
  void OpenShop() { ClickWhenShown(SeesButton("TabKnives") ? "TabKnives" : "KnifeShopButton"); }

  static Object& HeldModel() { return Require<shop::PlayerWeaponChanger>().weaponHolder->child(0); }
  static std::string Held() { return HeldModel().name(); }
  // The starting knife is not in this list: after buying Item1 it holds just 1, while OwnedInShop
  // reports knife 0 as well.
  static std::vector<int> Owned() {
    return Shared<shop::ShopAssets>().unlockedItems.UnlockedItems();
  }
  /// The authored IDs of the knives that the shop shows as owned.
  static std::vector<int> OwnedInShop() {
    std::vector<int> ids;
    for (const shop::PageScriptableObject& page : Require<shop::ShopData>().Pages()) {
      for (const shop::ShopItemPtr& item : page.myItems) {
        if (item->unlocked) ids.push_back(item->initialAssignedId);
      }
    }
    return ids;
  }
  static bool HasDot() {
    return screens::FindTab(screens::MenuTab::Knives)->notificationImage->object().activeSelf();
  }
};

TEST_F(KnifeShop, APurchaseAndALaterChoiceOutliveAKillInBothLooks) {
  // Coins equal the price of Item1 in that cohort, so the purchase must leave exactly 0. The first
  // pair is spelled out so that the braced one after it can take its type.
  for (const auto& [cohort, price] : {std::pair{"default", 5000}, {"classic", 25000}}) {
    SCOPED_TRACE(cohort);
    Launch({.cohort = cohort, .coins = price});
    OpenShop();
    Do("wait 0.3; click Item1");
    EXPECT_EQ(Held(), "cleaver(Clone)");
    // No wait between the purchase and the kill: both the knife and the payment must already be
    // stored.
    Do("relaunch kill; until menu");
    EXPECT_EQ(State("coins"), 0);
    EXPECT_EQ(Held(), "cleaver(Clone)");

    Do("wait 1");
    OpenShop();
    Do("wait 0.3; click Item0; relaunch kill; until menu");
    EXPECT_EQ(Held(), "chef(Clone)");
    EXPECT_THAT(Owned(), ElementsAre(1));
  }
}

TEST_F(KnifeShop, AKnifeBoughtInOneCohortStaysOwnedAndSelectedInEveryOther) {
  constexpr int kFlame = 23;
  // Both launches use this folder, so the later ones continue the same player's save under another
  // cohort.
  const platform::TemporaryFolder folder;
  Launch({.dataDir = folder.path().string(), .cohort = "classic", .level = 11});
  ClickWhenShown("BuyBundle");
  ClickWhenShown("ConfirmPurchase");
  Do("wait 0.3");
  ASSERT_EQ(Held(), "flame(Clone)");

  // The bundle's knife is listed in "classic" only, and each of these shows other pages.
  for (const char* cohort : {"default", "baseline", "classic", "knife_fill"}) {
    SCOPED_TRACE(cohort);
    Launch({.dataDir = folder.path().string(), .cohort = cohort});
    EXPECT_EQ(Held(), "flame(Clone)");
    EXPECT_THAT(OwnedInShop(), ElementsAre(0, kFlame));
  }
}

TEST_F(KnifeShop, OneCoinShortAndPrizesBuyNothing) {
  // Item1 costs 5000 here, so 4999 is the closest balance that must still be refused.
  Launch({.coins = 4999});
  OpenShop();
  Do("wait 0.3; click Item1; click Page1; click Item12");
  EXPECT_EQ(State("coins"), 4999);
  EXPECT_THAT(Owned(), IsEmpty());
  EXPECT_EQ(Held(), "chef(Clone)");
  EXPECT_FALSE(HasDot());
}

TEST_F(KnifeShop, ADoubleTapPaysOnceAndTheDotFollowsTheBalance) {
  Launch({.coins = 11000});
  Do("wait 0.5");
  EXPECT_TRUE(HasDot());
  OpenShop();
  Do("wait 0.3; click Item1; click Item1");
  // One payment takes 11000 to 6000; charging for the second tap too would leave 1000.
  EXPECT_EQ(State("coins"), 6000);
  EXPECT_FALSE(HasDot());
}

TEST_F(KnifeShop, TheClassicEntranceMarksNothingThatCanBeBought) {
  Launch({.cohort = "classic", .coins = 30000});
  Do("wait 0.5");
  const Handle<Object> dot = FindObject("KnifeShopButton")->FindDescendant("Dot");
  // Without this, a missing dot could not be told from one that is present and switched off.
  ASSERT_TRUE(dot);
  EXPECT_FALSE(dot->activeSelf());
}

TEST_F(KnifeShop, CoinPricesAndRewardsNeverReadAsMoney) {
  const auto dollars = [] {
    return std::ranges::count_if(ui::Look().texts, [](const ui::SeenText& seen) {
      return seen.text.find('$') != std::string::npos;
    });
  };
  // Compares only the end of a text, so anything drawn in front of the number does not matter.
  const auto ending = [](std::string_view tail) {
    return std::ranges::count_if(
        ui::Look().texts, [&](const ui::SeenText& seen) { return seen.text.ends_with(tail); });
  };
  Launch({.cohort = "classic"});
  OpenShop();
  Do("wait 1");
  EXPECT_EQ(ending("25,000"), 1);
  EXPECT_EQ(dollars(), 0);
  Do("click CloseShop; wait 1; click TrailShopButton; wait 1");
  EXPECT_EQ(ending("3,000"), 1);
  EXPECT_EQ(dollars(), 0);

  Launch();
  Do("until menu; run; wait 1.5");
  // Kept in a variable because claim points into it.
  const ui::Sight sight = ui::Look();
  const ui::SeenButton* claim = sight.FindButton("WatchMultiplier");
  ASSERT_TRUE(claim);
  // The pattern must match the whole text, so a currency sign anywhere in it fails the test.
  EXPECT_THAT(claim->text, testing::MatchesRegex("CLAIM [0-9,]+"));
  EXPECT_EQ(dollars(), 0);
}

TEST_F(KnifeShop, OnlyAWatchedVideoGildsAKnifeAndItStaysGold) {
  const auto paint = [] { return HeldModel().GetComponentInChildren<MeshRenderer>()->mesh; };
  const auto isGold = [&paint](const char* model) {
    // Gold is recognised by comparing meshes, which relies on LoadModel giving an equal mesh for
    // the same model and material.
    return paint() == LoadModel(model, {Shared<shop::KnifeCatalogue>().gold()})->parts[0].mesh;
  };
  // Enough for two knives: Item1 takes 25000 and leaves 30000 for Item2.
  Launch({.cohort = "classic", .coins = 55000});
  OpenShop();
  Do("sdk rewarded fail; click Item1; wait 1.2; click WatchGold; wait 3");
  EXPECT_FALSE(SeesButton("NoThanksGold"));
  EXPECT_FALSE(isGold("knives/cleaver"));

  // With no video to show, the offer stays open, so the same button can be clicked again once one
  // is available. After a failed video, by contrast, the offer is gone.
  Do("sdk rewarded none; click Item2; wait 1.2; click WatchGold; wait 3");
  EXPECT_FALSE(isGold("knives/dagger"));
  Do("sdk rewarded ok; click WatchGold; wait 3");
  EXPECT_TRUE(isGold("knives/dagger"));
  Do("relaunch kill; until menu");
  EXPECT_TRUE(isGold("knives/dagger"));
}

TEST_F(KnifeShop, TheGoldOfferSurvivesBeingClosedWhileLoadingAndCanSettleForAnInterstitial) {
  Launch({.cohort = "free_knife", .level = 9, .coins = 17000});
  OpenShop();
  // The first offer is closed while its video is still being waited for. That abandoned wait must
  // not gild Item1 later, which is why only 2 may end up in the gold list.
  Do("sdk rewarded none; click Item1; wait 1.2; click WatchGold; click NoThanksGold");
  Do("click Item2; wait 1.2; click WatchGold; wait 1");
  EXPECT_THAT(TakeEvents({"interstitial"}), ElementsAre("interstitial:FS_Downgrade_gold_skin"));
  Do("play 0");
  EXPECT_THAT(Shared<shop::ShopAssets>().goldItems.GoldItems(), ElementsAre(2));
}

TEST_F(KnifeShop, TheRouletteAwardsOneKnifeForGood) {
  Launch({.cohort = "roulette", .coins = 7});
  OpenShop();
  // The second click comes while the first draw is under way and must not award another knife.
  Do("click RandomUnlock; click RandomUnlock; wait 4; relaunch kill; until menu");
  // Has to stop the test on failure, since the next line reads the first element.
  ASSERT_EQ(Owned().size(), 1u);
  EXPECT_TRUE(Require<shop::ShopData>().IsUnlocked(Owned()[0]));
  EXPECT_EQ(State("coins"), 7);
}

TEST_F(KnifeShop, TheFreeKnifeComesOnceAndLeadsToTheShop) {
  for (const auto& [cohort, level] :
       {std::pair{"default", 5}, {"classic", 4}, {"free_knife", 5}, {"roulette", 5}}) {
    SCOPED_TRACE(cohort);
    Launch({.cohort = cohort, .level = level});
    Do("wait 1");
    // The no-ads offer can come up at the same level and has to be closed before the gift can be
    // reached.
    if (SeesButton("BuyNoAds")) ClickWhenShown("CloseNoAds");
    ClickWhenShown("ContinueToShop");
    EXPECT_EQ(Held(), "sabre(Clone)");
    // Switching back to Item0 exposes a repeated gift, which would put the sabre in hand again.
    // The final wait gives it time to appear.
    Do("wait 1.5; click Item0; relaunch kill; until menu; wait 2");
    EXPECT_FALSE(SeesButton("ContinueToShop"));
    EXPECT_THAT(Owned(), ElementsAre(3));
    EXPECT_EQ(Held(), "chef(Clone)");
  }
}

TEST_F(KnifeShop, TheFreeKnifeWaitsForTheNoAdsOfferOfTheSameLevel) {
  Launch({.cohort = "classic", .level = 4});
  Do("wait 1");
  ASSERT_TRUE(SeesButton("BuyNoAds"));
  const auto& gift = Require<shop::ShopOnboarding>();
  EXPECT_FALSE(gift.myCanvas->enabled());
  ClickWhenShown("CloseNoAds");
  // The gift's canvas is already there but disabled while the other offer is up, and closing that
  // offer enables it.
  EXPECT_TRUE(gift.myCanvas->enabled());
  ClickWhenShown("ContinueToShop");
  EXPECT_EQ(Held(), "sabre(Clone)");
}

TEST_F(KnifeShop, TheProgressPanelIsShownOnceForALevelAndNeverAfterASkippedOne) {
  Launch({.cohort = "free_knife", .level = 1});
  Do("wait 2.2");
  EXPECT_TRUE(SeesText("FREE KNIFE"));
  EXPECT_TRUE(SeesText("20"));
  Do("click ContinueToMenu");
  EXPECT_TRUE(SeesButton("TabKnives"));
  // Same player, same level: the panel has been seen and must not return.
  Do("relaunch kill; until menu; wait 1");
  EXPECT_FALSE(SeesText("FREE KNIFE"));
  EXPECT_THAT(Owned(), IsEmpty());

  Launch({.cohort = "free_knife", .level = 2});
  EXPECT_FALSE(SeesText("FREE KNIFE"));
}

}  // namespace
}  // namespace dorvent::test
