/*
 * Plays a level to its win or its loss by script and checks what the player is paid, shown and
 * charged in adverts, and which reports go out. Start launches the game, sets the feature flags,
 * loads the play scene again and empties the event queue; Win, Die and DieTwice then bring the run
 * to its end. Reading the events also clears them, so the exact lists of reports depend on where
 * the previous read was. LevelEnd runs with the made-over look off and on, while the two small
 * suites at the end cover when interstitials open and what the settings switches report.
 */
#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/values/game_values.h"
#include "engine/ui/words.h"
#include "gameplay/finish/slab_handler.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"

namespace dorvent::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Levels count from 0 here and from 1 on screen, so this one is shown as "LEVEL 7".
constexpr int kLevel = 6;

/// Plays in one look, with no feature on but those that the test names.
class LevelEnd : public Journey, public testing::WithParamInterface<bool> {
 protected:
  static core::RemoteConfiguration& Config() { return Shared<core::RemoteConfiguration>(); }

  // The flags are set on the running game's configuration, so the scene has to be loaded after
  // them for the level to be built with them.
  void Start(int level, bool reviveMakeover = false) {
    Launch({.cohort = "baseline", .level = level});
    Config().S6Config.IsUIMakeoverEnabled = GetParam();
    Config().S5Config.IsReviveMakeoverEnabled = reviveMakeover;
    core::RestartScriptableObject::LoadPlayScene();
    // The closing "events" throws away what the launch reported, so that a test's list starts with
    // its own actions.
    Do("wait 0.1; until menu; wait 1; events");
  }

  /// Returns the balance that the player is due.
  int Win() {
    // The score is not yet in the coins at this point: 120 coins and a score of 300 make 420 due.
    // Take the sum before going on, as the payment moves the score into the coins.
    Do("run");
    EXPECT_EQ(Phase(), "won");
    EXPECT_GT(State("score"), 0);
    return State("coins") + State("score");
  }

  float KnifeZ() { return Do("state")["knife"]["z"].As<float>(); }

  // Raises the checkpoint event by hand with the knife's present position, so a test needs no real
  // checkpoint on the course.
  static void SetCheckpointAtKnife() {
    Events().OnCheckPointReached.RaiseVector3(Require<gameplay::KnifeMover>().object().position());
  }

  /// Flips the knife and lets it fall behind the start, whatever the course is like.
  void Die() {
    // From the menu the tap starts the run; in a run already going, "until playing" holds at once.
    Do("tap 0.5 0.5; until playing; wait 0.2");
    Require<gameplay::KnifeMover>().object().SetPosition({0, -2, -24});
    // Gives up after 5 seconds without failing, so it is for the caller to check the phase it
    // expects.
    driver->session().WaitUntil([this] { return Phase() != "playing"; }, 5);
  }

  /// Uses the free restart up, and dies again with a checkpoint to go back to.
  void DieTwice() {
    SetCheckpointAtKnife();
    Die();
    Do("until playing; wait 4");
    SetCheckpointAtKnife();
    // Drops the reports of the first death and its restart, which leaves those of the second death
    // for the test to list.
    Do("events");
    Die();
  }

  // Entries read "kind:name", in the order they were reported, and kinds other than these three
  // are left out.
  std::vector<std::string> TakeReports() {
    return TakeEvents({"analytics", "interstitial", "rewarded"});
  }

  // Gives the properties of the first event with that name, or an empty Json if there is none. The
  // read clears the whole queue, not just the event found.
  Json TakeAnalytics(std::string_view name) {
    const Json answer = Do("events");
    for (const Json& event : answer["events"].items()) {
      if (event["name"].As<std::string>() == name) return event["properties"];
    }
    return {};
  }
};

TEST_P(LevelEnd, AWinIsReportedAdvertisedAndCountedInBeforeTheNextLevel) {
  Start(0);
  const int due = Win();
  const int reward = State("score");
  ClickWhenShown("CloseAd");
  Do("wait 1.5");
  EXPECT_TRUE(SeesText("LEVEL 1"));
  EXPECT_TRUE(SeesText("+" + ui::WithThousands(reward)));
  // The reward is on screen but not yet in the balance; it is added only after Continue.
  EXPECT_EQ(State("coins"), due - reward);

  std::vector<std::string> reports = TakeReports();
  // This report must come exactly once, but it is taken out so that the ordered list below does
  // not depend on its place.
  EXPECT_EQ(std::erase(reports, "analytics:levelCutPercentage"), 1u);
  EXPECT_THAT(reports, ElementsAre("analytics:game_start", "analytics:KnifeSelected",
                                   "analytics:UnlockedKnives", "analytics:game_finish",
                                   "interstitial:game_end"));

  Do("click Continue");
  const double clickedAt = driver->session().time();
  // The displayed total must reach the due balance while the win screen is still up. Running the
  // full 3 seconds would break the 2.2 second limit below.
  driver->session().WaitUntil([due] { return Values().mainScore.Value == due; }, 3);
  EXPECT_EQ(Phase(), "won");
  Do("until menu");
  EXPECT_LT(driver->session().time() - clickedAt, 2.2);
  EXPECT_EQ(State("coins"), due);
  EXPECT_EQ(State("level"), 1);
}

TEST_P(LevelEnd, TheFinishIsReportedWithTheLevelPlayedAndItsMultiplier) {
  Start(1);
  Win();
  const Json finish = TakeAnalytics("game_finish");
  EXPECT_EQ(finish["level_number"].As<std::string>(), "1");
  EXPECT_TRUE(finish["level_complete"].As<bool>());
  EXPECT_EQ(finish["death_cause"].As<std::string>(), "none");
  EXPECT_EQ(finish["world_rank"].As<int>(), 154752);
  // The reported coins are the balance before the level's score is paid in.
  EXPECT_EQ(finish["coins"].As<int>(), State("coins"));
  const auto blocks = FindAll<gameplay::SlabHandler>();
  const auto hit = std::ranges::find_if(blocks, [](const auto& block) { return block->hit; });
  ASSERT_NE(hit, blocks.end());
  EXPECT_EQ(finish["end_of_level_multiplier"].As<int>(), (*hit)->myScore);
}

TEST_P(LevelEnd, HammeringContinuePaysOnce) {
  Start(0);
  const int due = Win();
  ClickWhenShown("CloseAd");
  ClickWhenShown("Continue");
  // The taps go to a fixed point instead of a named button, so they still land once Continue has
  // gone. A second payment would raise the coins above the due sum, and a second step would take
  // the level past 1.
  for (int tap = 0; tap < 8; ++tap) {
    Do("tap 0.5 0.846");
  }
  Do("until menu; wait 3");
  EXPECT_EQ(State("coins"), due);
  EXPECT_EQ(State("level"), 1);
}

// Each road is the stretch between the win and the kill: right after the win, on the win screen,
// at three moments after Continue, and back at the menu. The due sum is taken before the kill, and
// the relaunched game must show it with the level moved on by one.
TEST_P(LevelEnd, LongAKillAtAnyMomentAfterTheWinLosesNothing) {
  const std::string toWinScreen = "wait 0.5; click CloseAd; wait 1.5";
  for (const std::string& road :
       {std::string("wait 0.02"), std::string("wait 0.5"), toWinScreen,
        toWinScreen + "; click Continue; wait 0.2", toWinScreen + "; click Continue; wait 0.7",
        toWinScreen + "; click Continue; wait 1.1", toWinScreen + "; click Continue; until menu"}) {
    SCOPED_TRACE(road);
    Start(0);
    const int due = Win();
    Do(road + "; relaunch kill; until menu");
    EXPECT_EQ(State("coins"), due);
    EXPECT_EQ(State("level"), 1);
  }
}

TEST_P(LevelEnd, ADeathWithoutACheckpointLosesTheLevelAndKeepsItsCoins) {
  Start(kLevel);
  Die();
  Do("until failed");
  const int coins = State("coins");
  const Json finish = TakeAnalytics("game_finish");
  EXPECT_FALSE(finish["level_complete"].As<bool>());
  EXPECT_EQ(finish["death_cause"].As<std::string>(), "Ground");

  Do("wait 0.3");
  EXPECT_FALSE(SeesButton("Restart")) << "the taps of a player still in the run would hit it";
  Do("wait 1");
  EXPECT_TRUE(SeesText("LEVEL 7"));
  // The tap straight after the click must not count as a second restart, hence the single report
  // expected below.
  Do("click Restart; tap 0.5 0.724; until menu");
  // TakeAnalytics has already cleared the reports of the death, so only the restart is left.
  EXPECT_THAT(TakeReports(), ElementsAre("analytics:restartClicked"));
  EXPECT_EQ(State("level"), kLevel);
  EXPECT_EQ(State("coins"), coins);
}

TEST_P(LevelEnd, AnExtraLifeIsGivenWhetherItsVideoEndsWellOrNot) {
  for (const bool reviveMakeover : {false, true}) {
    for (const std::string outcome : {"ok", "fail"}) {
      SCOPED_TRACE(fmt::format("revive makeover {}, video {}", reviveMakeover, outcome));
      Start(kLevel, reviveMakeover);
      Do("sdk rewarded " + outcome);
      DieTwice();
      ClickWhenShown("WatchExtraLife");
      Do("until playing; wait 6");
      EXPECT_EQ(Phase(), "playing");
      // DieTwice set its last checkpoint where the knife stood after the free restart, near z = 0,
      // and the extra life has to bring it back there.
      EXPECT_NEAR(KnifeZ(), 0, 2);
      // No game_finish is listed, as the level goes on.
      EXPECT_THAT(TakeReports(), ElementsAre("analytics:extraLifeOffered",
                                             "analytics:extraLifeWatched", "rewarded:extralife"));
    }
  }
}

TEST_P(LevelEnd, AnExtraLifeThatIsDeclinedOrLeftToRunOutLosesTheLevel) {
  for (const bool declines : {true, false}) {
    // One flag serves two purposes: declining is tried with the revive makeover, and letting the
    // offer run out without it.
    Start(kLevel, /*reviveMakeover=*/declines);
    DieTwice();
    // After 4 seconds the offer still stands and the phase is "dead"; left alone, it has to lapse
    // within the next 2.
    Do("wait 4");
    EXPECT_EQ(Phase(), "dead");
    Do(declines ? "click NoThanks; wait 2" : "wait 2");
    EXPECT_EQ(Phase(), "failed");
    EXPECT_FALSE(SeesButton("WatchExtraLife"));
    EXPECT_THAT(TakeReports(), ElementsAre("analytics:extraLifeOffered", "analytics:game_finish",
                                           "analytics:extraLifeDeclined"));
    ClickWhenShown("Restart");
    Do("until menu");
  }
}

TEST_P(LevelEnd, WithoutAVideoTheSecondDeathLosesAtOnce) {
  for (const bool reviveMakeover : {false, true}) {
    Start(kLevel, reviveMakeover);
    // With no video to show, no offer is made, so neither extraLifeOffered nor extraLifeDeclined
    // may be reported.
    Do("sdk rewarded none");
    DieTwice();
    Do("wait 0.1");
    EXPECT_EQ(Phase(), "failed");
    EXPECT_THAT(TakeReports(), ElementsAre("analytics:game_finish"));
  }
}

TEST_P(LevelEnd, TheReviveMakeoverRestartsAtTheStartAndCountsDownInTheClassicLook) {
  Start(kLevel, /*reviveMakeover=*/true);
  // No checkpoint is set first. Without the revive makeover the same death fails the level.
  Die();
  Do("until playing; wait 0.5");
  const float restartZ = KnifeZ();
  EXPECT_NEAR(restartZ, 0, 2);

  // Only the classic look counts down. The tap during the count must leave the knife exactly where
  // it was, which is why the positions are compared without a tolerance.
  if (!GetParam()) {
    EXPECT_TRUE(SeesText("3"));
    Do("tap 0.5 0.5; wait 2.7");
    EXPECT_TRUE(SeesText("GO!"));
    EXPECT_EQ(KnifeZ(), restartZ);
    Do("wait 0.5");
  }
  Do("tap 0.5 0.5; wait 0.5");
  EXPECT_GT(KnifeZ(), restartZ + 1);
}

// Each test gets the suffix Classic for false and MadeOver for true.
INSTANTIATE_TEST_SUITE_P(Looks, LevelEnd, testing::Bool(),
                         [](const auto& look) { return look.param ? "MadeOver" : "Classic"; });

using Interstitials = Journey;

TEST_F(Interstitials, ANewPlayerOfTheDefaultCohortSeesNoneBeforeTheFourthLevel) {
  for (const int level : {2, 3}) {
    Launch({.level = level});
    Do("run; until won; wait 2");
    // The report is expected at both levels, so it does not show that an advert opened; the
    // CloseAd button does, and only at index 3, the fourth level.
    EXPECT_THAT(TakeEvents({"interstitial"}), Contains("interstitial:game_end"));
    EXPECT_EQ(SeesButton("CloseAd"), level == 3);
  }
}

TEST_F(Interstitials, ThoseOfACheckpointAndARestartDoNotOpenTheWinScreen) {
  Launch({.cohort = "more_adverts", .level = kLevel});
  Do("tap 0.5 0.5; until playing; wait 1.5");
  Events().OnSafePointReached.RaiseEmpty();
  ClickWhenShown("CloseAd");
  Do("wait 31");
  EXPECT_THAT(TakeEvents({"interstitial"}), ElementsAre("interstitial:fs_checkpoint"));
  EXPECT_FALSE(SeesText("COMPLETE!"));

  // The failure is raised directly, without a death, so the only advert left to report is that of
  // the restart.
  Events().OnGameFailed.RaiseEmpty();
  ClickWhenShown("Restart");
  ClickWhenShown("CloseAd");
  Do("until menu");
  EXPECT_THAT(TakeEvents({"interstitial"}), ElementsAre("interstitial:"));
}

using SettingsAnalytics = Journey;

TEST_F(SettingsAnalytics, EachSwitchReportsItsNewState) {
  Launch({.cohort = "baseline"});
  // Sound is switched off and on again to see both of its reports; the leading "events" clears
  // those of the launch.
  Do("events; click Settings; wait 0.5; click Sound; click Sound; click Vibration");
  EXPECT_THAT(TakeEvents({"analytics"}),
              ElementsAre("analytics:settingsClicked", "analytics:disableSound",
                          "analytics:enableSound", "analytics:disableVibration"));
}

}  // namespace
}  // namespace dorvent::test
