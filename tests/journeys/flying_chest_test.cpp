/*
 * Plays levels with a flying chest and checks that it pays once, that a missed one returns, and
 * that the spacing between chests counts from the last paid one. The parameterized tests run in
 * two cohorts and start in a level where a chest is due; they chase it, let it escape or leave the
 * play to the bot. The preference read by `ChestKey` links them: paying writes the level there,
 * and the next due level is counted from it.
 */
#include "bonus/flying_chest/flying_chest.h"

#include <string>

#include "bonus/flying_chest/flying_chest_manager.h"
#include "core/levels/restart_scriptable_object.h"
#include "core/values/game_values.h"
#include "engine/scene/device.h"
#include "gameplay/knife/knife_mover.h"
#include "journeys/journey.h"
#include "platform/preferences.h"

namespace dorvent::test {
namespace {

using bonus::FlyingChestManager;

/// A chest is due from the fourth level on; in this one no popup of the menu stands in the way.
constexpr int kChestLevel = 6;
constexpr int kChestCoins = 150;
constexpr double kChaseBeat = 0.3;

// The level of the last paid chest, 0 while none has been paid. Missing a chest leaves it
// unchanged.
int ChestKey() {
  return Prefs().GetInt(FlyingChestManager::LastPlayedFlyingChestKey);
}

class FlyingChest : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  void LaunchAtChest() {
    Launch({.cohort = GetParam(), .level = kChestLevel});
    ASSERT_TRUE(FlyingChestManager::Instance()->IsActive()) << "no chest in a due level";
  }

  /// Flips after the chest until it is cut.
  void CutTheChest() {
    const auto chest = FlyingChestManager::Instance()->Chest();
    const Object& knife = Find<gameplay::KnifeMover>()->object();
    // Taps at least 0.3 seconds apart, and only while the knife is less than 1.5 units past the
    // chest: with the chest at z 40, tapping stops once the knife reaches 41.5 and resumes when
    // the chest has drawn ahead. An inactive chest gets no taps, so a missed one ends in the
    // assertion below.
    TapWhen(
        [&](double sinceTap) {
          if (FlyingChestManager::Instance()->RewardGiven()) return false;
          return sinceTap >= kChaseBeat && chest->object().active() &&
                 knife.position().z < chest->GetModelPosition().z + 1.5f;
        },
        60);
    ASSERT_TRUE(FlyingChestManager::Instance()->RewardGiven()) << "the chase missed the chest";
  }
};

TEST_P(FlyingChest, CutItPaysItsCoinsOnceAndAKillDuringThePayoutKeepsThem) {
  LaunchAtChest();
  const int before = State("coins");
  CutTheChest();
  // Shown as paid: kept through a kill in the middle of the coins' flight, and not paid again.
  EXPECT_EQ(ChestKey(), kChestLevel);
  Do("relaunch kill; until menu");
  // A lower bound, as coins from other sources may be added to the chest's.
  EXPECT_GE(State("coins"), before + kChestCoins);
  EXPECT_EQ(ChestKey(), kChestLevel);
  EXPECT_FALSE(FlyingChestManager::Instance()->IsActive()) << "a paid chest came back";

  // A second contact in the same level pays nothing more.
  Launch({.cohort = GetParam(), .level = kChestLevel});
  const int start = State("coins");
  CutTheChest();
  Do("wait 2");
  const int paid = State("coins") - start;
  // Calls the payout directly in place of a second contact. The check leaves room for other coins:
  // with 200 at the start and 360 after the chase, `paid` is 160 and the total must stay below
  // 510.
  FlyingChestManager::Instance()->GiveReward();
  Do("wait 2");
  EXPECT_LT(State("coins") - start - paid, kChestCoins);
}

TEST_P(FlyingChest, MissedItFliesOffTheCourseAndComesBackInTheNextLevel) {
  LaunchAtChest();
  const auto chest = FlyingChestManager::Instance()->Chest();
  Do("wait 1; tap 0.5 0.7");
  driver->session().WaitUntil([&] { return !chest->object().active(); }, 120);
  ASSERT_FALSE(chest->object().active());
  EXPECT_FALSE(FlyingChestManager::Instance()->RewardGiven());
  Do("run");
  ASSERT_EQ(Phase(), "won");
  EXPECT_EQ(ChestKey(), 0);
  Do("play 1");
  EXPECT_EQ(State("level"), kChestLevel + 1);
  EXPECT_TRUE(FlyingChestManager::Instance()->IsActive());
}

TEST_P(FlyingChest, TheTapOnlyBotWinsChestLevels) {
  LaunchAtChest();
  // The chests may be cut or missed on the way; only three finished levels without errors count.
  const Json answer = Do("play 3");
  EXPECT_EQ(answer["levels"].As<int>(), 3);
  EXPECT_EQ(State("level"), kChestLevel + 3);
  EXPECT_EQ(State("errors"), 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, FlyingChest,
                         testing::Values("flying_chest", "classic_flying_chest"));

class FlyingChestLevels : public Journey {};

TEST_F(FlyingChestLevels, OverFortyLevelsAChestComesEveryFourthLevelAfterTheLastPaidOne) {
  Launch({.cohort = "flying_chest"});
  int lastPaid = 0;
  for (int level = 0; level <= 40; ++level) {
    SCOPED_TRACE(level);
    Values().playerLevel.SetMyValue(level);
    core::RestartScriptableObject::LoadPlayScene();
    Do("wait 0.1; until menu");
    const bool chest = FlyingChestManager::Instance()->IsActive();
    // With nothing paid yet, level 3 is the first due, as 3 - 0 + 1 = 4. Being odd it escapes, so
    // level 4 has a chest too and pays; the next is then due at 7.
    EXPECT_EQ(chest, level > 0 && level - lastPaid + 1 >= 4) << "last paid at " << lastPaid;
    // Every other chest escapes, and the next level has one again.
    if (!chest || level % 2 == 1) continue;
    FlyingChestManager::Instance()->GiveReward();
    EXPECT_EQ(ChestKey(), level);
    lastPaid = level;
  }
}

}  // namespace
}  // namespace dorvent::test
