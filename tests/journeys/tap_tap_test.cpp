/*
 * Plays the two tap games of a level under both looks: the throw from the hand at its start, and
 * the race for a chest at its end. PlayToTheCatch launches, lets the bot play until the race runs
 * and notes the coins at that moment; the later checks measure earnings from there. WinRace then
 * taps until the race is over. Kills are placed in the middle of coin counts to see that coins
 * already owed survive. A last suite wins forty levels per cohort and records which of them carry
 * which game.
 */
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bonus/tap_tap/tap_tap_minigame_end.h"
#include "core/coins/wallet.h"
#include "core/values/game_values.h"
#include "drive/bot/knife_bot.h"
#include "drive/hand.h"
#include "engine/scene/find.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"

namespace dorvent::test {
namespace {

/// The level numbered 1 is the second, the first with the tap race.
constexpr int kRaceLevel = 1;
// The chest's pay without a video; a watched one doubles it to 6000.
constexpr int kChestReward = 3000;
// What one swing pays while the race is on.
constexpr int kTapReward = 50;
constexpr double kLongestRun = 120;

// Looks the race up anew on each call, so no handle from before a launch is kept. The result is
// empty on a level that has no race.
Handle<bonus::TapTapMinigameEnd> Race() {
  return Find<bonus::TapTapMinigameEnd>();
}

/// Each look of the game.
class TapTap : public Journey, public testing::WithParamInterface<const char*> {
 protected:
  /// Plays the level with the bot until the hand has caught the knife.
  void PlayToTheCatch() {
    Launch({.cohort = GetParam(), .level = kRaceLevel});
    drive::Session& session = driver->session();
    drive::KnifeBot bot;
    const double end = session.time() + kLongestRun;
    while (!(Race() && Race()->isRunning())) {
      ASSERT_LT(session.time(), end) << "the knife never reached the hand";
      ASSERT_TRUE(Phase() == "menu" || Phase() == "playing") << Phase();
      // In the menu a tap starts the level, and during play the bot decides. Without a tap the
      // session has to be stepped by hand, or its time would stand still and the loop would not
      // end.
      if (Phase() == "menu" || bot.WantsTap()) {
        drive::Hand(session).TapPlayArea();
      } else {
        session.Step();
      }
    }
    Do("wait 0.4");
    Shoot("catch");
    Do("wait 0.6");
    // Read before the first tap on the race's button, so that the earnings measured from here
    // include the first swing.
    coinsAtCatch = Coins().total();
  }

  /// Taps the race's button until the race is over, and returns the taps.
  int WinRace() {
    // Counts clicks, not paid swings, so callers use it as an upper bound.
    int taps = 0;
    while (Race()->isRunning()) {
      Do("click TapTapButton; wait 0.1");
      ++taps;
    }
    return taps;
  }

  /// With DORVENT_SHOTS set to a folder, keeps that moment there as a picture.
  void Shoot(std::string_view moment) {
    const char* folder = std::getenv("DORVENT_SHOTS");
    if (folder) Do(fmt::format("shot {}/{}_{}.png", folder, GetParam(), moment));
  }

  int coinsAtCatch = 0;
};

INSTANTIATE_TEST_SUITE_P(Looks, TapTap, testing::Values("tap_tap", "classic_tap_tap"));

TEST_P(TapTap, TheThrowerHoldsTheKnifeUntilTheLevelBeginsAndTapsMoveItOnlyAfterTheThrow) {
  Launch({.cohort = GetParam()});
  const Object& knife = Find<gameplay::KnifeMover>()->object();
  ASSERT_NE(knife.parent(), nullptr) << "the knife is not held";
  EXPECT_EQ(knife.parent()->name(), "Hand");
  EXPECT_FALSE(Values().tapTapGameStarted.Value);
  Shoot("start_held");

  // The reference to the knife stays in use through the throw, while its parent changes from the
  // hand to none.
  const float heldZ = knife.position().z;
  Do("tap 0.5 0.6; wait 0.2");
  EXPECT_FALSE(Values().tapTapGameStarted.Value) << "the throw comes after the wind-up";
  Shoot("start_throw");
  Do("wait 1");
  EXPECT_TRUE(Values().tapTapGameStarted.Value);
  EXPECT_EQ(knife.parent(), nullptr);
  EXPECT_GT(knife.position().z, heldZ + 1) << "the knife was not thrown along the course";
  Do("run");
  EXPECT_EQ(Phase(), "won");
}

TEST_P(TapTap, AWonRaceOpensTheChestAndItsWatchedVideoPaysDouble) {
  PlayToTheCatch();
  EXPECT_TRUE(SeesButton("TapTapButton"));
  Shoot("race");
  const int taps = WinRace();
  EXPECT_GE(Race()->fill(), bonus::TapTapMinigameEnd::kFullFill);
  Do("wait 1");
  Shoot("chest_open");
  Do("wait 1.5");
  ASSERT_TRUE(SeesText("+ 3000")) << "the coin in the text's own place, seen as no letter";
  EXPECT_EQ(Phase(), "playing") << "the level is won only as the chest screen closes";

  // A failed video changes nothing, and leaves both ways open.
  Do("sdk rewarded fail; click TapTapChestVideo; wait 3");
  EXPECT_TRUE(SeesButton("TapTapChestVideo"));
  const int beforeVideo = Coins().total();
  Shoot("chest_screen");
  Do("sdk rewarded ok; click TapTapChestVideo; wait 4");
  EXPECT_EQ(Phase(), "won");
  // The difference is 6000 - 3000 = 3000, the second half alone, because the first was already in
  // the total before the video.
  EXPECT_EQ(Coins().total() - beforeVideo, 2 * kChestReward - kChestReward)
      << "the chest's own coins were owed as soon as it showed them";
  const int earned = Coins().total() - coinsAtCatch;
  // What remains after the doubled chest must be whole swings: with 6600 earned, 600 is left,
  // which is 12 swings of 50.
  EXPECT_EQ((earned - 2 * kChestReward) % kTapReward, 0);
  EXPECT_GE(earned, 2 * kChestReward + kTapReward);
  // Not every click needs to have paid, so the taps give the ceiling and one swing the floor.
  EXPECT_LE(earned, 2 * kChestReward + kTapReward * taps);
}

TEST_P(TapTap, ContinuingPaysTheChestOnceAndAKillDuringTheCountLosesNothing) {
  PlayToTheCatch();
  WinRace();
  Do("wait 6");
  ClickWhenShown("ContinueTapTapChest");
  Do("wait 0.4");
  // The total already includes coins that are still being counted in on screen. That is why it can
  // be read during the count and must be the same after the kill.
  const int owed = Coins().total();
  EXPECT_GE(owed - coinsAtCatch, kChestReward + kTapReward);
  Do("relaunch kill; until menu");
  EXPECT_EQ(Coins().total(), owed) << "a kill in the middle of the count";
}

TEST_P(TapTap, ASwingsCoinsAndAWatchedVideosCoinsOutliveAKill) {
  PlayToTheCatch();
  // The coins of a swing fly at once, and are counted in a second later.
  Do("click TapTapButton; wait 0.7");
  const int afterSwing = Coins().total();
  EXPECT_EQ(afterSwing - coinsAtCatch, kTapReward);
  Do("relaunch kill; until menu");
  EXPECT_EQ(Coins().total(), afterSwing) << "a kill between a swing and its count";

  // The level is played again from its start, and its race with it.
  PlayToTheCatch();
  // The replay has launched the game again and set coinsAtCatch afresh, so the coins of the
  // earlier swing do not enter the sum below.
  WinRace();
  // The last wait is shorter than the 4 s given to the doubled count elsewhere, so that the kill
  // falls within it.
  Do("wait 3.5; sdk rewarded ok; click TapTapChestVideo; wait 2.4");
  const int afterVideo = Coins().total();
  EXPECT_GE(afterVideo - coinsAtCatch, 2 * kChestReward + kTapReward);
  Do("relaunch kill; until menu");
  EXPECT_EQ(Coins().total(), afterVideo) << "a kill in the middle of the doubled count";
}

TEST_P(TapTap, AThrownStartThatEndsInADeathIsThrownAgainOnTheRetry) {
  Launch({.cohort = GetParam()});
  Do("die");
  EXPECT_THAT(Phase(), testing::AnyOf("dead", "failed"));
  const Json won = Do("play 1");
  EXPECT_EQ(State("level"), 1);
  // This counts levels from 1, so the first level, stored as number 0, is recorded as 1.
  EXPECT_EQ(Values().tapTapStartLastLevel.Value, 1);
}

TEST_P(TapTap, ARaceLeftUntappedEndsTheLevelWithoutTheChest) {
  PlayToTheCatch();
  Shoot("race_idle");
  // Long enough for a race without a single tap to run out by itself.
  Do("wait 31");
  EXPECT_FALSE(Race() && Race()->isRunning());
  EXPECT_FALSE(SeesButton("ContinueTapTapChest"));
  // Only the level's own score, if the win screen has counted it in yet.
  const int earned = Coins().total() - coinsAtCatch;
  // Both cases are right, as the score may or may not be in the total yet; a chest or a swing
  // would show as a different amount.
  EXPECT_TRUE(earned == 0 || earned == State("score")) << earned << " coins without a tap";
  EXPECT_EQ(Phase(), "won");
}

TEST_P(TapTap, TheWinAfterTheHandOffersNoVideoForNothing) {
  PlayToTheCatch();
  Do("wait 31");
  ASSERT_EQ(Phase(), "won");
  Do("wait 3");
  if (SeesButton("CloseAd")) Do("click CloseAd");
  Do("wait 2");
  Shoot("win");
  // With no coins to multiply, a video button would read like this.
  EXPECT_FALSE(SeesButton("CLAIM 0"));
  const int before = State("coins");
  Do("play 1");
  EXPECT_GE(State("coins"), before) << "the way on is open, and takes nothing";
}

TEST_P(TapTap, TheBotWinsTheFirstLevelsOfBothGames) {
  Launch({.cohort = GetParam()});
  const Json played = Do("play 3");
  EXPECT_EQ(State("level"), 3);
  // Three wins cover levels 1 to 3 counted from 1. The race came at the second, and each began
  // with a throw, so the last start is 3.
  EXPECT_EQ(Values().tapTapEndLastLevel.Value, 2);
  EXPECT_EQ(Values().tapTapStartLastLevel.Value, 3);
  EXPECT_GE(Coins().total(), kChestReward) << "the race at the second level was won";
}

struct Schedule {
  const char* cohort;
  std::vector<int> ends;  ///< 1-based.
};

/// Every fourth from the first, up to 40.
std::vector<int> EveryFourthFrom(int first) {
  // From 8 this gives 8, 12 and so on to 40, nine levels; from 2 it gives 2, 6 and so on to 38,
  // ten levels.
  std::vector<int> levels;
  for (int level = first; level <= 40; level += 4) {
    levels.push_back(level);
  }
  return levels;
}

class TapTapSchedule : public Journey, public testing::WithParamInterface<Schedule> {};

// Without the fix of the levels' bookkeeping the fourth level is recorded as a multiple of the
// interval, and the end goes over to the multiples of four; with it, it keeps to its interval.
INSTANTIATE_TEST_SUITE_P(Cohorts, TapTapSchedule,
                         testing::Values(Schedule{"tap_tap",
                                                  [] {
                                                    std::vector<int> ends = EveryFourthFrom(8);
                                                    // The first race comes at level 2, outside the
                                                    // regular row that begins at 8.
                                                    ends.insert(ends.begin(), 2);
                                                    return ends;
                                                  }()},
                                         Schedule{"classic_tap_tap",
                                                  [] {
                                                    std::vector<int> ends = EveryFourthFrom(8);
                                                    ends.insert(ends.begin(), 2);
                                                    return ends;
                                                  }()},
                                         Schedule{"more_adverts", EveryFourthFrom(2)}),
                         [](const auto& info) { return std::string(info.param.cohort); });

TEST_P(TapTapSchedule, FortyLevelsWonByTheBotCarryTheGamesAtTheirIntervals) {
  Launch({.cohort = GetParam().cohort});
  std::vector<int> starts;
  std::vector<int> ends;
  for (int level = 1; level <= 40; ++level) {
    Do("until menu; wait 1");
    // Both games are looked for while the menu is still up: once the level is played the knife has
    // left the hand.
    const Object& knife = Find<gameplay::KnifeMover>()->object();
    if (knife.parent() && knife.parent()->name() == "Hand") starts.push_back(level);
    if (Race()) ends.push_back(level);
    Do("play 1");
  }
  // The numbers 1 to 40, for each of these cohorts is expected to begin every level with the
  // throw.
  std::vector<int> everyLevel(40);
  std::iota(everyLevel.begin(), everyLevel.end(), 1);
  EXPECT_EQ(starts, everyLevel);
  EXPECT_EQ(ends, GetParam().ends);
  EXPECT_EQ(State("level"), 40);
}

}  // namespace
}  // namespace dorvent::test
