/*
 * Follows the usual way through the game: win a level, get paid, retry, and move between the home
 * and shop tabs with or without a banner. The payment tests listen to the game's own cut and popup
 * events, work out the balance from them and compare it with the coins after the next step or a
 * relaunch. The hash tests play blind taps twice and compare the state, to show that a game
 * depends on its seed and taps and not on drawing.
 */
#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "corvane/corvane.h"
#include "engine/ui/canvas.h"
#include "engine/ui/projection.h"
#include "engine/ui/words.h"
#include "gameplay/finish/slab_handler.h"
#include "journeys/journey.h"

namespace dorvent::test {
namespace {

constexpr int kStartingCoins = 1000;

class MainRoad : public Journey {
 protected:
  /// Wins the level, and works out the balance that must follow from what was cut, given that
  /// nothing but the finish multiplies.
  int WinWithoutMultipliers() {
    // The finish multiplies the cuts but not the fixed scores. With 20 cuts, 50 in fixed scores
    // and a multiplier of 3, the balance is 1000 + 20 + 50 + 60 = 1130.
    int cuts = 0;
    int fixedScores = 0;
    // Owns the two listeners, so that they can be removed by owner. They hold references to the
    // local counters and must be gone before this method returns.
    const Object& tally = NewObject("Tally");
    Events().OnTargetCutPositionMultiplierScenario.OnRaiseVector3.Add(tally, [&] { ++cuts; });
    Events().OnTargetCutCustomScore.OnRaiseIntVector3.Add(
        tally, [&](int score, Vec3) { fixedScores += score; });
    Do("run");
    Events().OnTargetCutPositionMultiplierScenario.OnRaiseVector3.RemoveAllOf(tally);
    Events().OnTargetCutCustomScore.OnRaiseIntVector3.RemoveAllOf(tally);
    EXPECT_EQ(Phase(), "won");
    EXPECT_GT(cuts, 10);
    return kStartingCoins + cuts + fixedScores + cuts * FinishMultiplier();
  }

  static int FinishMultiplier() {
    for (const auto& slab : FindAll<gameplay::SlabHandler>()) {
      if (slab->hit) return slab->multiplier();
    }
    // Throws instead of returning 0, which would turn the product into nothing and hide that the
    // finish was missed.
    throw drive::Failure("no block of the finish was hit");
  }

  std::string HashAfterTaps(const drive::Options& options) {
    Launch(options);
    TapBlindly(1, 4);
    // Without a cut, two equal hashes would say little about the game.
    EXPECT_GT(State("cuts"), 0);
    return Do("state")["hash"].As<std::string>();
  }
};

TEST_F(MainRoad, LongAWinPaysItsCutsAndTheirProductWithTheFinishWhateverHappensNext) {
  // The ways on cover playing on, quitting and being killed, at once or after 3 seconds; each must
  // end with the same balance.
  for (const char* next : {"play 1", "play 1; relaunch quit", "relaunch quit", "relaunch kill",
                           "wait 3; relaunch kill"}) {
    SCOPED_TRACE(next);
    Launch({.cohort = "baseline", .coins = kStartingCoins});
    const int balance = WinWithoutMultipliers();
    Do(next);
    Do("until menu; wait 2");
    EXPECT_EQ(State("coins"), balance);
    EXPECT_EQ(State("level"), 1);
    EXPECT_EQ(State("score"), 0);
    EXPECT_TRUE(SeesText("LEVEL 2"));
    EXPECT_TRUE(SeesText(ui::WithThousands(balance)));
  }
}

TEST_F(MainRoad, TheMadeOverLookPaysEveryPopupAndTheFinalScore) {
  Launch({.coins = kStartingCoins});
  int popups = 0;
  Events().OnPopValueRequest.OnRaiseIntVector3.Add([&](int points, Vec3) { popups += points; });
  Do("run");
  // In this look the popups carry the multiplied points, so their sum replaces the count of cuts.
  // Popups of 150 and a multiplier of 4 give a reward of 600 and a balance of 1000 + 150 + 600 =
  // 1750.
  const int reward = popups * FinishMultiplier();
  EXPECT_GT(popups, State("cuts") + 100) << "the cut multiplier counts";
  EXPECT_EQ(State("score"), reward);
  Do("play 1");
  EXPECT_EQ(State("coins"), kStartingCoins + popups + reward);
}

TEST_F(MainRoad, TheSameSeedAndTapsGiveTheSameGame) {
  const std::string hash = HashAfterTaps({.seed = 5, .level = 3});
  EXPECT_EQ(HashAfterTaps({.seed = 5, .level = 3}), hash);
  // A different seed has to change the hash; otherwise the equality above could come from a hash
  // that ignores the game.
  EXPECT_NE(HashAfterTaps({.seed = 6, .level = 3}), hash);
}

TEST_F(MainRoad, LongDrawingDoesNotChangeTheGame) {
  // Both runs use the same size, so that drawing is the only difference between them.
  EXPECT_EQ(HashAfterTaps({.size = {270, 480}, .render = true}),
            HashAfterTaps({.size = {270, 480}}));
}

TEST_F(MainRoad, BlindTappingAtAnyRhythmWinsTheFirstLevel) {
  for (const char* cohort : {"default", "baseline"}) {
    for (const double interval : {0.4, 0.5, 0.6}) {
      Launch({.cohort = cohort});
      TapBlindly(interval, 60);
      EXPECT_EQ(Phase(), "won") << cohort << ", a tap every " << interval;
    }
  }
}

TEST_F(MainRoad, AFastTapperCutsAtOnceAndStaysInReachOfTheCourse) {
  for (const double interval : {0.25, 0.4, 0.5, 0.6}) {
    SCOPED_TRACE(interval);
    Launch();
    // The first 2 seconds must already bring a cut; the next 12 show that quick flips do not carry
    // the knife up and away from the targets.
    TapBlindly(interval, 2);
    EXPECT_GT(State("cuts"), 0);
    TapBlindly(interval, 12);
    EXPECT_GE(State("cuts"), 4);
    EXPECT_LT(Do("state")["knife"]["y"].As<float>(), 12);
  }
}

TEST_F(MainRoad, RetryingKeepsTheCoinsAndStartsTheSameLevelAfresh) {
  Launch({.level = 2});
  EXPECT_FALSE(SeesButton("Retry"));
  TapBlindly(1, 4);
  // Makes sure that the retry comes in the middle of a level, neither at its start nor near its
  // finish.
  EXPECT_THAT(Values().levelProgress.Value, testing::AllOf(testing::Gt(0.05f), testing::Lt(0.5f)));
  const int coins = State("coins");
  ASSERT_GT(coins, 0);
  Do("click Retry; until menu; wait 1");
  EXPECT_GE(State("coins"), coins);
  EXPECT_EQ(State("score"), 0);
  // Level index 2 is shown as "LEVEL 3", so the retry has not moved the level on.
  EXPECT_TRUE(SeesText("LEVEL 3"));
}

TEST_F(MainRoad, EitherTabBarStandsClearOfTheBannerAndLeadsToTheShopAndBack) {
  for (const char* cohort : {"default", "older_tab_bar"}) {
    SCOPED_TRACE(cohort);
    Launch({.cohort = cohort});
    ASSERT_TRUE(Corvane::IsBannerAvailable());
    const Vec2 footOfTab = ui::ScreenPointOf(*FindObject("TabKnives"));
    // The banner's height is in canvas units and the tab's foot in screen pixels, so the height is
    // scaled first: at a factor of 2 the foot stands at twice kBannerHeight.
    EXPECT_NEAR(footOfTab.y, Corvane::kBannerHeight * ui::Canvas::ScaleFactor(), 0.5f);
    Do("click TabKnives; wait 1");
    EXPECT_FALSE(SeesText("TAP TO FLIP"));
    Do("click TabHome; wait 1; tap 0.5 0.5");
    EXPECT_EQ(Phase(), "playing");
    EXPECT_FALSE(SeesButton("TabHome"));
  }
}

TEST_F(MainRoad, TheTabBarComesDownWhenTheBannerGoes) {
  // The banner goes either because the network does or because the player buys its removal; the
  // bar must drop to the screen's edge in both cases.
  for (const char* way : {"network off",
                          "sdk purchase ok; click Settings; wait 1; click NoAds; "
                          "wait 0.5; click ConfirmPurchase; wait 1; click Close"}) {
    SCOPED_TRACE(way);
    Launch();
    Do(way);
    Do("wait 1");
    EXPECT_FALSE(Corvane::IsBannerAvailable());
    EXPECT_NEAR(ui::ScreenPointOf(*FindObject("TabKnives")).y, 0, 0.5f);
  }
}

TEST_F(MainRoad, ABannerThatArrivesLateDoesNotShutThePlayerInTheShop) {
  Launch();
  // The shop is opened while there is no banner, and the network returns with the player still
  // inside. The home tab has to work after the bar has made room.
  Do("network off; relaunch quit; until menu; wait 1; click TabKnives; network on; wait 1");
  Do("click TabHome; wait 1");
  EXPECT_TRUE(SeesText("TAP TO FLIP"));
}

}  // namespace
}  // namespace dorvent::test
