/*
 * Checks when a flying chest comes, what a cut pays and how the flight ends. The manager takes its
 * config, player, chest template and course as fields; Setup decides whether a chest comes at all,
 * OnGameStart sends it off and GiveReward pays and ends the flight. The player level in Values and
 * the last paid level in the preferences decide the next visit, so a test sets what it needs of
 * them before Setup.
 */
#include "bonus/flying_chest/flying_chest.h"

#include <gmock/gmock.h>

#include "bonus/flying_chest/flying_chest_manager.h"
#include "core/coins/wallet.h"
#include "core/config/remote_configuration.h"
#include "core/values/game_values.h"
#include "engine/scene/device.h"
#include "engine/scene/shared.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace dorvent::bonus {
namespace {

class FlyingChestTest : public test::EngineTest {
 protected:
  FlyingChestTest() {
    Shared<core::RemoteConfiguration>().S2Config.IsFlyingChestEnabled = true;
    config.PlayerLevel = &Values().playerLevel;
    config.StartingHorizontalSpeed = 2;
    config.FinalHorizontalSpeed = 4;
    config.SpeedOverLevel = {Curve::Constant(0)};
    // The curve rises from 0 to 1 and falls back within a second, and looping repeats it; with
    // both flap speeds at 1 this makes one beat a second.
    config.FlapCurve = Curve{{0, 0}, {0.5f, 1}, {1, 0}};
    config.FlapCurve.SetWrap(Wrap::Loop);
    config.FlapSpeedMax = 1;
    config.FlapSpeedMin = 1;
  }

  /// A chest's template without looks: root, mover, model, and the parts that move.
  static Template ChestTemplate() {
    return {"Chest", [](Object& root) {
              root.SetActive(false);
              auto& chest = root.Add<FlyingChest>();
              Object& model = root.AddChild("VerticalMover").AddChild("Model");
              Object& look = model.AddChild("Look");
              chest.Cap = look.AddChild("Cap");
              chest.WingLeft = look.AddChild("WingL");
              chest.WingRight = look.AddChild("WingR");
              chest.CollectParticle = model.AddChild("Collect");
              chest.CollectParticle->SetActive(false);
            }};
  }

  FlyingChestManager& Manager() {
    auto& manager = NewObject("Manager").Add<FlyingChestManager>();
    manager.Config = &config;
    manager.Player = NewObject("Knife").SetPosition({0, 1, 0});
    manager.ChestPrefab = ChestTemplate();
    manager.CoursePoints = &points;
    return manager;
  }

  FlyingChestConfig config;
  std::vector<Vec3> points{{0, 0, 0}, {0, 0, 10}};
};

TEST_F(FlyingChestTest,
       ComesWhenItsIntervalHasPassedSinceTheLastPaidOneButNeverAtFirstNorInTheBonusWorld) {
  config.AppearanceInterval = 4;
  struct Case {
    int level;
    int lastPaid;
    bool bonusWorld;
    bool chest;
  };
  // A chest is due once level + 1 - lastPaid reaches the interval of 4: level 2 gives 3 and gets
  // none, level 3 gives 4. With 7 paid, level 9 gives 3 and level 10 gives 4, which the bonus
  // world still refuses.
  for (const Case& c :
       {Case{0, 0, false, false}, Case{2, 0, false, false}, Case{3, 0, false, true},
        Case{9, 7, false, false}, Case{10, 7, false, true}, Case{10, 7, true, false}}) {
    SCOPED_TRACE(c.level);
    Values().playerLevel.SetMyValue(c.level);
    Values().bonusLevelActive.SetMyValue(c.bonusWorld);
    Prefs().SetInt(FlyingChestManager::LastPlayedFlyingChestKey, c.lastPaid);
    FlyingChestManager& manager = Manager();
    manager.Setup();
    EXPECT_EQ(manager.IsActive(), c.chest);
    manager.object().Destroy();
    RunFrames(1);
  }
}

TEST_F(FlyingChestTest, ACutPaysOnceHoweverItIsReportedAndRecordsItsLevel) {
  Values().playerLevel.SetMyValue(6);
  FlyingChestManager& manager = Manager();
  manager.Setup();
  ASSERT_TRUE(manager.IsActive());
  manager.OnGameStart();
  RunSeconds(0.5);
  const int before = Coins().total();
  manager.GiveReward();
  manager.GiveReward();  // The tag's contact and the chest's own cut event in one touch.
  EXPECT_EQ(Coins().total(), before + config.RewardAmount);
  EXPECT_EQ(Prefs().GetInt(FlyingChestManager::LastPlayedFlyingChestKey), 6);
  EXPECT_FALSE(manager.Chest()->flying());
  EXPECT_TRUE(manager.Chest()->CollectParticle->active());
  RunSeconds(2 * config.ChestOpenDuration + 0.1);
  EXPECT_FALSE(manager.Chest()->object().active()) << "it flies off and is gone";
  // Read again once the chest is gone, to show that flying off adds no second payment.
  EXPECT_EQ(Coins().total(), before + config.RewardAmount);
}

TEST_F(FlyingChestTest, AnUncutChestVanishesAtTheEndOfTheCourseAndIsDueAgain) {
  Values().playerLevel.SetMyValue(6);
  config.SpeedOverLevel = {Curve::Constant(1)};
  FlyingChestManager& manager = Manager();
  manager.Setup();
  EXPECT_FLOAT_EQ(manager.Chest()->horizontalDistance(), 10);
  EXPECT_FLOAT_EQ(manager.Chest()->travelTime(), 10.0f / 3);
  manager.OnGameStart();
  // At 4 units a second it has covered about 8 of its 10 units by now and arrives at 2.5 seconds;
  // the next wait ends at 3, still short of the travel time of 3.33.
  RunSeconds(2);
  EXPECT_TRUE(manager.Chest()->object().active());
  RunSeconds(1);
  EXPECT_NEAR(manager.Chest()->pathPosition().z, 10, FlyingChest::reachDistance);
  EXPECT_FALSE(manager.Chest()->object().active()) << "it hovers at the end of the course";
  EXPECT_FALSE(manager.RewardGiven());
  // A missed chest leaves the last paid level as it was, which is why it is due again at once.
  EXPECT_EQ(Prefs().GetInt(FlyingChestManager::LastPlayedFlyingChestKey), 0);
  EXPECT_TRUE(manager.IsNeedToAppear());
}

TEST_F(FlyingChestTest, TheWingsGoOnBeatingLongAfterTheirCurveEnds) {
  Values().playerLevel.SetMyValue(6);
  // At 2 units a second the flight covers about 62 units in this test's 31 seconds, so the end of
  // the course cannot cut the beating short.
  points = {{0, 0, 0}, {0, 0, 100000}};
  FlyingChestManager& manager = Manager();
  manager.Setup();
  manager.OnGameStart();
  RunSeconds(30);
  // One beat a second: over the next one the left wing sweeps from one end to the other.
  float lowest = 1e9f;
  float highest = -1e9f;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    const float angle = manager.Chest()->leftWingAngles().z;
    lowest = std::min(lowest, angle);
    highest = std::max(highest, angle);
  }
  // A curve value of 0 is one end of the sweep and 1 the other. The margin of 2 allows for frames
  // that miss the exact extreme.
  EXPECT_NEAR(lowest, -config.FlapAngleVertical, 2);
  EXPECT_NEAR(highest, config.FlapAngleVertical, 2);
  EXPECT_EQ(manager.Chest()->WingRight->localRotation(), Euler(-manager.Chest()->leftWingAngles()));
}

}  // namespace
}  // namespace dorvent::bonus
