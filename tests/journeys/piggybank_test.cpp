#include <cstdlib>

#include "bonus/piggybank/piggybank_controller.h"
#include "core/config/remote_configuration.h"
#include "core/events/game_events.h"
#include "core/levels/restart_scriptable_object.h"
#include "engine/scene/shared.h"
#include "engine/ui/canvas.h"
#include "gameplay/level/level_generation.h"
#include "journeys/journey.h"
#include "liveops/giftbox/giftbox_controller.h"

namespace dorvent::test {
namespace {

using bonus::PiggybankController;
using testing::Contains;

constexpr std::string_view kPlay = "WatchPiggybank";
constexpr std::string_view kPiggyWorld = "piggy_bank";
/// The video, and the load of the level after it.
constexpr std::string_view kVideoAndLoad = "wait 2.5; until menu; wait 1.5";
/// The marker of the last segment pops in last, after the button.
constexpr std::string_view kBarLaidOut = "wait 4.5";

class Piggybank : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  void Shoot(std::string_view moment) {
    const char* folder = std::getenv("DORVENT_SHOTS");
    if (!folder) return;
    Do(fmt::format("shot {}/piggybank_{}_{}.png", folder, GetParam(), moment));
  }

  static PiggybankController& Controller() { return *PiggybankController::Instance(); }
  static bool IsPiggyLevel() {
    return Require<gameplay::LevelGeneration>().loadedWorld == kPiggyWorld;
  }

  /// From the menu: the bot wins the level, and the steps before the piggy bank's are declined.
  void WinUpToTheBar() {
    ASSERT_EQ(Do("run")["phase"].As<std::string>(), "won");
    for (int i = 0; i < 40 && !Controller().CurrentPanel().canvas->enabled(); ++i) {
      for (const char* away : {"CloseAd", "NoThanks", "Continue"}) {
        if (SeesButton(away)) {
          Do(fmt::format("click {}", away));
          break;
        }
      }
      Do("wait 0.5");
    }
    ASSERT_TRUE(Controller().CurrentPanel().canvas->enabled());
    Do(kBarLaidOut);
  }

  /// A player with two wins in the bar, which the bot's next win fills, at the stored level.
  void LaunchBeforeAFullSegment(int level) {
    Launch({.cohort = GetParam(), .level = level});
    Values().piggybankCount.SetMyValue(2);
    Do("sdk rewarded ok");
  }

  /// Buys the piggy bank's level after the next win, and waits at its menu.
  void EnterThePiggyLevel() {
    WinUpToTheBar();
    ASSERT_TRUE(SeesButton(kPlay));
    Do(fmt::format("click {}; {}", kPlay, kVideoAndLoad));
    ASSERT_TRUE(IsPiggyLevel());
  }
};

TEST_P(Piggybank, TheBarFillsOverWinsAndItsLevelIsWonWithoutANumberOfItsOwn) {
  Launch({.cohort = GetParam()});
  Do("sdk rewarded ok");
  for (int win = 1; win <= 3; ++win) {
    SCOPED_TRACE(win);
    WinUpToTheBar();
    EXPECT_EQ(Values().piggybankCount.Value, win);
    EXPECT_EQ(SeesButton(kPlay), win == 3) << "offered from the third win on";
    if (win < 3) Do("click Continue; until menu");
  }
  Shoot("bar");
  EXPECT_EQ(State("level"), 3);
  EXPECT_EQ(Values().piggybankMultiplier.Value, 1);

  TakeEvents({"rewarded"});
  Do(fmt::format("click {}; {}", kPlay, kVideoAndLoad));
  EXPECT_THAT(TakeEvents({"rewarded"}), Contains("rewarded:piggybank_rv"));
  ASSERT_TRUE(IsPiggyLevel());
  EXPECT_TRUE(Controller().IsLevelLoaded());
  EXPECT_EQ(Values().piggybankCount.Value, 0);
  Shoot("level");

  // The tap-only bot wins it; the bar does not show at its end, and the number stays.
  ASSERT_EQ(Do("run")["phase"].As<std::string>(), "won");
  EXPECT_GT(State("cuts"), 10);
  EXPECT_EQ(State("level"), 3);
  ClickWhenShown("CloseAd");
  Do("wait 2");
  EXPECT_TRUE(SeesText("BONUS LEVEL"));
  Shoot("won");
  Do("play 0; wait 2");
  Shoot("next");
  EXPECT_EQ(State("level"), 3);
  EXPECT_FALSE(IsPiggyLevel());
  EXPECT_TRUE(SeesText("LEVEL 4"));
  EXPECT_EQ(Values().piggybankCount.Value, 0);
}

TEST_P(Piggybank, ItsLevelPaysItsTargetsTheMultiplierThatWasBought) {
  Launch({.cohort = GetParam(), .level = 6});
  Values().piggybankCount.SetMyValue(6);
  Do("sdk rewarded ok");
  WinUpToTheBar();
  EXPECT_EQ(Values().piggybankMultiplier.Value, 2);
  EXPECT_TRUE(SeesText("x2"));
  Shoot("x2");
  Do(fmt::format("click {}; {}", kPlay, kVideoAndLoad));
  ASSERT_TRUE(IsPiggyLevel());
  EXPECT_EQ(Values().piggybankMultiplier.Value, 1) << "the bar's, back at its start";
  EXPECT_EQ(Values().piggybankCount.Value, 1);
  EXPECT_EQ(Values().piggybankLevelMultiplier.Value, 2);

  // Each piggy bank pays its chunk's score, 10 unless the chunk says otherwise, times two.
  std::vector<int> paid;
  Events().OnTargetCutCustomScore.OnRaiseIntVector3.Add(
      Controller(), [&paid](int score, Vec3) { paid.push_back(score); });
  ASSERT_EQ(Do("run")["phase"].As<std::string>(), "won");
  EXPECT_GT(paid.size(), 10u);
  EXPECT_THAT(paid, testing::Each(testing::AnyOf(10, 20, 60)));
  EXPECT_THAT(paid, Contains(20)) << "the usual piggy bank, which pays 10 alone";
}

TEST_P(Piggybank, LostOrRestartedItsLevelLeavesTheNumberAsItWas) {
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "restarted" : "lost");
    LaunchBeforeAFullSegment(4);
    EnterThePiggyLevel();
    EXPECT_EQ(State("level"), 5);
    if (restart) {
      // The classic look has no way to restart a run under way.
      if (GetParam() == "classic_piggybank") continue;
      Do("tap 0.5 0.6; wait 1.5; click Retry; until menu; wait 1");
    } else {
      for (int deaths = 0; deaths < 5 && Phase() != "failed"; ++deaths) {
        Do("die; wait 1.2");
        if (Phase() == "dead" && SeesButton("NoThanks")) Do("click NoThanks; wait 0.1");
      }
      ASSERT_EQ(Phase(), "failed");
      Do("play 0");
    }
    EXPECT_EQ(State("level"), 5);
    EXPECT_FALSE(IsPiggyLevel()) << "a lost piggy bank's level is gone, as any lost level is";
    Do("relaunch kill; until menu; wait 1");
    EXPECT_EQ(State("level"), 5);
  }
}

TEST_P(Piggybank, AKillAtAnyPayoutLosesNothingThatWasShown) {
  // The bar's rise, on the win screen.
  LaunchBeforeAFullSegment(4);
  WinUpToTheBar();
  const int won = State("coins");
  Do("relaunch kill; until menu; wait 1");
  EXPECT_EQ(Values().piggybankCount.Value, 3);
  EXPECT_EQ(State("level"), 5);
  EXPECT_GE(State("coins"), won);

  // The level bought with a video, put in the background at its menu, which saves, and killed.
  Do("sdk rewarded ok");
  WinUpToTheBar();
  Do(fmt::format("click {}; until menu; wait 1; pause; resume; relaunch kill; until menu; wait 1.5",
                 kPlay));
  ASSERT_TRUE(IsPiggyLevel());
  EXPECT_EQ(State("level"), 6);

  // Its cuts, in the middle of the run.
  TapBlindly(0.45, 6);
  ASSERT_EQ(Phase(), "playing");
  const int cut = State("coins");
  Do("relaunch kill; until menu; wait 1");
  EXPECT_GE(State("coins"), cut);
  EXPECT_EQ(State("level"), 6);

  // Its win.
  Values().isPiggybankLevel.SetMyValue(true);
  core::RestartScriptableObject::LoadPlayScene();
  Do("wait 0.1; until menu; wait 1.5");
  ASSERT_TRUE(IsPiggyLevel());
  ASSERT_EQ(Do("run")["phase"].As<std::string>(), "won");
  Do("wait 2");
  const int paid = State("coins");
  Do("relaunch kill; until menu; wait 1");
  EXPECT_GE(State("coins"), paid);
  EXPECT_EQ(State("level"), 6);
  EXPECT_FALSE(IsPiggyLevel());
}

TEST_P(Piggybank, AWaitingGiftIsOpenedAfterItsLevelUnlessTheVideoFails) {
  for (const std::string video : {"ok", "fail"}) {
    SCOPED_TRACE(video);
    LaunchBeforeAFullSegment(4);
    WinUpToTheBar();
    liveops::GiftboxController::Instance()->SetPendingGift();
    Do(fmt::format("sdk rewarded {}; click {}; {}", video, kPlay, kVideoAndLoad));
    EXPECT_EQ(IsPiggyLevel(), video == "ok");
    EXPECT_EQ(Values().isGiftboxAvailable.Value, video == "ok");
    EXPECT_EQ(Values().piggybankCount.Value, video == "ok" ? 0 : 3)
        << "a failed video leaves the bar as it was";
    if (video == "fail") continue;
    Do("sdk rewarded fail");
    ASSERT_EQ(Do("run")["phase"].As<std::string>(), "won");
    EXPECT_TRUE(liveops::GiftboxController::Instance()->HasPendingGift());
    EXPECT_FALSE(Values().isGiftboxAvailable.Value);
  }
}

TEST_P(Piggybank, TheCoinsSignalToLeaveWaitsForTheVideo) {
  // With the knife-fill progression the coins close with the signal to leave, whatever they are
  // told; a reload then would come before the video's result, and lose the level it paid for.
  LaunchBeforeAFullSegment(4);
  Shared<core::RemoteConfiguration>().RemoteSettings.useCutProgression = true;
  Values().allItemsUnlocked.SetMyValue(true);
  core::RestartScriptableObject::LoadPlayScene();
  Do("wait 0.1; until menu; wait 1.5");
  ASSERT_TRUE(Values().useCutPercentageProgression.Value);
  EnterThePiggyLevel();
  EXPECT_TRUE(Controller().IsLevelLoaded());
}

INSTANTIATE_TEST_SUITE_P(Looks, Piggybank, testing::Values("piggybank", "classic_piggybank"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace dorvent::test
