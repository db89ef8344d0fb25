#include "bonus/flying_boss/flying_boss.h"

#include <string>

#include "bonus/flying_boss/flying_boss_manager.h"
#include "bonus/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/values/game_values.h"
#include "engine/scene/device.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"
#include "liveops/rewards/reward_handler.h"
#include "liveops/rewards/reward_model.h"
#include "platform/preferences.h"

namespace dorvent::test {
namespace {

using bonus::FlyingBossManager;

/// The last boss flew in level 1: level 6 is due whatever the draw.
constexpr int kBossLevel = 6;
constexpr double kVideoSeconds = 3;
constexpr double kChaseBeat = 0.3;
constexpr double kChaseSeconds = 60;

/// The first knife of the wheel's prize list, which a first boss gives.
const liveops::RewardModel& FirstPrize() {
  const auto panel = bonus::WheelOfFortuneManager::Instance()->WinPanel;
  return panel->SkinRewards->rewards.front();
}

bool OwnsFirstPrize() {
  const auto panel = bonus::WheelOfFortuneManager::Instance()->WinPanel;
  return panel->SkinRewardHandler->IsRewardedWith(*panel->SkinRewards, FirstPrize());
}

class FlyingBoss : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  void LaunchAtBoss() {
    Launch({.cohort = GetParam(),
            .level = kBossLevel,
            .prefs = {{std::string(FlyingBossManager::LastPlayedFlyingBossKey), 1}}});
    ASSERT_TRUE(FlyingBossManager::Instance()->IsActive()) << "no boss in a due level";
  }

  /// From the won level's screens to the boss's gift, or to the next menu when there is none.
  void ContinueFromTheWin() {
    Do("wait 3");
    if (SeesButton("CloseAd")) Do("click CloseAd; wait 1.5");
    Do("wait 1");
    // The classic win screen goes on by its No thanks.
    ClickWhenShown(SeesButton("Continue") ? "Continue" : "NoThanks");
    Do("wait 5");
  }

  /// Flips after the boss whenever the knife is not past it, until it is dead, then wins the level.
  void KillTheBossAndWin() {
    const auto boss = FlyingBossManager::Instance()->Boss();
    const Object& knife = Find<gameplay::KnifeMover>()->object();
    TapWhen(
        [&](double sinceTap) {
          if (FlyingBossManager::Instance()->IsBossKilled()) return false;
          return sinceTap >= kChaseBeat && knife.position().z < boss->Model->position().z + 0.5f;
        },
        kChaseSeconds);
    ASSERT_TRUE(FlyingBossManager::Instance()->IsBossKilled()) << "the chase missed the boss";
    Do("run");
    ASSERT_EQ(Phase(), "won");
  }
};

TEST_P(FlyingBoss, KilledItLeavesAKnifeForAVideoThatAKillDoesNotTakeBack) {
  LaunchAtBoss();
  const auto boss = FlyingBossManager::Instance()->Boss();
  EXPECT_TRUE(SeesText("BOSS LEVEL"));
  KillTheBossAndWin();
  EXPECT_EQ(Prefs().GetInt(FlyingBossManager::LastPlayedFlyingBossKey), kBossLevel);
  EXPECT_FALSE(OwnsFirstPrize());

  ContinueFromTheWin();
  ASSERT_TRUE(SeesText("BOSS DEFEATED!"));
  // The one card is not free: turning it asks for the video.
  Do("events; sdk rewarded ok");
  ClickWhenShown("ContinueCard1");
  ClickWhenShown("WatchCard1");
  Do("wait " + std::to_string(kVideoSeconds));
  EXPECT_THAT(TakeEvents({"rewarded"}), testing::Contains("rewarded:cardRewardRv"));
  EXPECT_TRUE(OwnsFirstPrize());

  Do("relaunch kill; until menu");
  EXPECT_TRUE(OwnsFirstPrize()) << "a knife shown as won was lost";
  EXPECT_EQ(State("level"), kBossLevel + 1);
}

TEST_P(FlyingBoss, AGiftLeftUnwatchedGrantsNothingAndTheLevelIsKept) {
  LaunchAtBoss();
  KillTheBossAndWin();
  const int coinsOfTheWin = State("coins");
  ContinueFromTheWin();
  ASSERT_TRUE(SeesText("BOSS DEFEATED!"));
  Do("relaunch kill; until menu");
  EXPECT_FALSE(OwnsFirstPrize());
  EXPECT_EQ(State("level"), kBossLevel + 1);
  EXPECT_GE(State("coins"), coinsOfTheWin);
  EXPECT_FALSE(FlyingBossManager::Instance()->IsActive()) << "the next boss came at once";
}

TEST_P(FlyingBoss, MissedItFliesOffTheCourseAndTheLevelEndsWithoutAGift) {
  LaunchAtBoss();
  const auto boss = FlyingBossManager::Instance()->Boss();
  // After the tap that starts the level the knife stays put, while the boss flies the whole course
  // and is gone at its end.
  Do("tap 0.5 0.7");
  driver->session().WaitUntil([&] { return !boss->object().active(); }, 120);
  ASSERT_FALSE(boss->object().active());
  EXPECT_LT(boss->hitCount(), bonus::FlyingBoss::kHealth);
  Do("run");
  ASSERT_EQ(Phase(), "won");
  EXPECT_FALSE(FlyingBossManager::Instance()->IsBossKilled());
  ContinueFromTheWin();
  EXPECT_FALSE(SeesText("BOSS DEFEATED!"));
  Do("until menu");
  EXPECT_EQ(State("level"), kBossLevel + 1);
  EXPECT_FALSE(OwnsFirstPrize());
}

TEST_P(FlyingBoss, TheTapOnlyBotWinsBossLevels) {
  LaunchAtBoss();
  const Json answer = Do("play 3");
  EXPECT_EQ(answer["levels"].As<int>(), 3);
  EXPECT_EQ(State("level"), kBossLevel + 3);
  EXPECT_EQ(State("errors"), 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, FlyingBoss, testing::Values("flying_boss", "classic_flying_boss"));

class FlyingBossLevels : public Journey {};

TEST_F(FlyingBossLevels, OverFortyLevelsEachComesOnlyWithinItsIntervalAndAlwaysByItsEnd) {
  Launch({.cohort = "flying_boss"});
  int last = 0;
  int bosses = 0;
  for (int level = 0; level <= 40; ++level) {
    SCOPED_TRACE(level);
    Values().playerLevel.SetMyValue(level);
    core::RestartScriptableObject::LoadPlayScene();
    Do("wait 0.1; until menu");
    const bool boss = FlyingBossManager::Instance()->IsActive();
    const int since = level - last + 1;
    if (level == 0) {
      EXPECT_FALSE(boss);
    } else if (since < 3) {
      EXPECT_FALSE(boss) << "too soon after the boss of level " << last;
    } else if (since >= 5) {
      EXPECT_TRUE(boss) << "none by the end of the interval after level " << last;
    }
    if (!boss) continue;
    ++bosses;
    Do("wait 1; tap 0.5 0.7; wait 0.5");
    EXPECT_EQ(Prefs().GetInt(FlyingBossManager::LastPlayedFlyingBossKey), level);
    last = level;
  }
  EXPECT_GE(bosses, 8);
  EXPECT_LE(bosses, 14);
}

}  // namespace
}  // namespace dorvent::test
