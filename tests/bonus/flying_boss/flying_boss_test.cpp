/*
 * Flies a boss along a course of points and checks its speed, its three hits, its faces and its
 * end, then when the manager lets it appear and what gift it offers. MakeBoss builds the object
 * tree, wires the parts to the boss and calls Setup; OnGameStart begins the flight, and the tests
 * then step time and call Hit or bring a blade into contact. The config and the optional health
 * bar are fixture members that MakeBoss reads, so a test prepares them first.
 */
#include "bonus/flying_boss/flying_boss.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "bonus/flying_boss/flying_boss_health_bar.h"
#include "bonus/flying_boss/flying_boss_manager.h"
#include "core/config/remote_configuration.h"
#include "core/physics/layers.h"
#include "core/values/game_values.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/device.h"
#include "engine/scene/shared.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "liveops/rewards/reward_model.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace dorvent::bonus {
namespace {

class FlyingBossTest : public test::EngineTest {
 protected:
  FlyingBossTest() {
    config.StartingHorizontalSpeed = 2;
    config.FinalHorizontalSpeed = 4;
    // The curve's value blends between the two speeds: 0 keeps 2 units a second, 1 gives 4. The
    // length limit of 1000 covers the courses flown with this entry.
    config.SpeedOverLevels = {{.MaxLevelLength = 1000, .Curve = Curve::Constant(0)}};
    config.RunawayDuration = 1;
    Shared<core::RemoteConfiguration>().S3Config.IsFlyingBossEnabled = true;
  }

  /// A boss with its shields and faces but no looks, set up on that path.
  FlyingBoss& MakeBoss(std::vector<Vec3> path) {
    points = std::move(path);
    Object& root = NewObject("Boss");
    // Its body hears its colliders' contacts.
    root.Add<RigidBody>().SetKinematic();
    auto& boss = root.Add<FlyingBoss>();
    boss.PlayerLayer = core::layer::kWholeKnife;
    Object& mover = root.AddChild("VerticalMover");
    Object& model = mover.AddChild("Model");
    boss.VerticalMover = mover;
    boss.Model = model;
    boss.ModelCollider = model.Add<SphereCollider>(1.0f);
    // The pairs point at the boss's own shield fields, so the loop fills those. A shield's sphere
    // of radius 2 encloses the body's of radius 1.
    for (auto [shield, name] :
         {std::pair{&boss.FirstShield, "Outer"}, {&boss.SecondShield, "Inner"}}) {
      Object& holder = model.AddChild(name);
      *shield = holder.Add<BossShield>();
      (*shield)->Body = holder.AddChild("Body");
      (*shield)->Collider = holder.Add<SphereCollider>(2.0f);
    }
    auto& face = model.Add<BossReactionAnimator>();
    face.HappyFace = model.AddChild("Happy");
    face.NeutralFace = model.AddChild("Neutral");
    face.SadFace = model.AddChild("Sad");
    face.DeadFace = model.AddChild("Dead");
    face.SmileFace = model.AddChild("Grin");
    boss.ReactionAnimator = model;
    // Still empty unless MakeHealthBar ran first, so a test that wants a bar makes it before the
    // boss. The handle passed to Setup is an empty one.
    boss.healthBar = healthBar;
    Handle<FlyingBossHealthBar> bar;
    boss.Setup(&config, NewObject("Knife"), points, bar);
    RunFrames(1);
    return boss;
  }

  /// A bar over the boss's head, as the scene has.
  FlyingBossHealthBar& MakeHealthBar() {
    Object& canvas = ui::ScreenCanvas("Health");
    // Wired before it wakes, as the scene's is.
    canvas.SetActive(false);
    auto& bar = canvas.Add<FlyingBossHealthBar>();
    bar.canvas = canvas.GetComponent<ui::Canvas>();
    bar.follower = ui::Node(canvas, "Follower").rect();
    bar.damageSlider = *ui::Bar(canvas, "Drain");
    bar.healthSlider = *ui::Bar(canvas, "Health");
    healthBar = bar;
    canvas.SetActive(true);
    return bar;
  }

  FlyingBossConfig config;
  std::vector<Vec3> points;
  Handle<FlyingBossHealthBar> healthBar;
};

TEST_F(FlyingBossTest, FliesTheCourseFromTheOriginAtItsStartSpeedAndVanishesAtItsEnd) {
  FlyingBoss& boss = MakeBoss({{0, 0, 0}, {0, 0, 10}});
  EXPECT_FLOAT_EQ(boss.levelDistance(), 10);
  // The time counts on the mean of the start and final speeds, (2 + 4) / 2 = 3, though the flat
  // curve holds this boss at 2.
  EXPECT_FLOAT_EQ(boss.travelTime(), 10.0f / 3);
  boss.OnGameStart();
  RunSeconds(1);
  // A speed factor of 0 is the start speed: two units a second, along the course.
  EXPECT_FLOAT_EQ(boss.currentSpeed(), 2);
  EXPECT_NEAR(boss.pathPosition().z, 2, 2.0f / 60 + 0.001f);
  EXPECT_TRUE(boss.object().active());

  // At the top speed it reaches the last point before its time is up, and is gone there.
  config.SpeedOverLevels = {{.MaxLevelLength = 1000, .Curve = Curve::Constant(1)}};
  FlyingBoss& fast = MakeBoss({{0, 0, 0}, {0, 0, 10}});
  fast.OnGameStart();
  // At 4 units a second the 10 units take 2.5 seconds, well before the travel time of 3.33 runs
  // out.
  RunSeconds(2.6);
  EXPECT_NEAR(fast.pathPosition().z, 10, FlyingBoss::reachDistance);
  EXPECT_FALSE(fast.object().active()) << "it hovers at the end of the course";
  EXPECT_FALSE(fast.flying());
}

TEST_F(FlyingBossTest, ABossThatGetsAwayTakesItsHealthBarAlong) {
  config.SpeedOverLevels = {{.MaxLevelLength = 1000, .Curve = Curve::Constant(1)}};
  FlyingBossHealthBar& bar = MakeHealthBar();
  FlyingBoss& boss = MakeBoss({{0, 0, 0}, {0, 0, 10}});
  bar.ActivateHealthbar(boss.Model, FlyingBoss::kHealth);
  boss.OnGameStart();
  boss.Hit();
  RunSeconds(2.6);
  ASSERT_FALSE(boss.object().active());
  // The boss was gone before this wait began, so the bar's whole delay has passed when the canvas
  // is read.
  RunSeconds(bar.canvasDisabledDelay);
  EXPECT_FALSE(bar.canvas->enabled()) << "the bar of a boss that is gone is still up";
}

TEST_F(FlyingBossTest, TakesTheFirstSpeedCurveLongEnoughForTheCourseOrElseTheLast) {
  config.SpeedOverLevels = {{.MaxLevelLength = 10, .Curve = Curve::Constant(0.1f)},
                            {.MaxLevelLength = 20, .Curve = Curve::Constant(0.2f)},
                            {.MaxLevelLength = 30, .Curve = Curve::Constant(0.3f)}};
  // A limit takes in its own length: 10 still gets the first curve and 30 the third, while 15 goes
  // to the second. 500 passes every limit and falls back to the last.
  for (const auto& [length, share] :
       {std::pair{5.0f, 0.1f}, {10.0f, 0.1f}, {15.0f, 0.2f}, {30.0f, 0.3f}, {500.0f, 0.3f}}) {
    SCOPED_TRACE(length);
    FlyingBoss& boss = MakeBoss({{0, 0, 0}, {0, 0, length / 2}, {0, 0, length}});
    EXPECT_FLOAT_EQ(boss.currentSpeedCurve().Evaluate(0.5f), share);
  }
}

TEST_F(FlyingBossTest, BreaksTwoShieldsFleeingAfterEachThenDiesAndIgnoresAllElse) {
  // Nothing here hands the manager to the boss, yet the third hit must turn IsBossKilled true, so
  // the manager is made before the fight.
  auto& manager = NewObject("Manager").Add<FlyingBossManager>();
  manager.Config = &config;
  FlyingBoss& boss = MakeBoss({{0, 0, 0}, {0, 0, 100}});
  boss.OnGameStart();
  const auto face = boss.ReactionAnimator->GetComponent<BossReactionAnimator>();
  EXPECT_EQ(face->face(), FaceExpression::Happy);

  boss.Hit();
  boss.Hit();  // Within the cooldown.
  EXPECT_EQ(boss.hitCount(), 1);
  EXPECT_TRUE(boss.runaway());
  EXPECT_FALSE(boss.FirstShield->Body->active());
  EXPECT_FALSE(boss.FirstShield->Collider->enabled());
  EXPECT_FALSE(boss.ModelCollider->enabled());
  RunSeconds(0.35);
  EXPECT_TRUE(face->IsGrinning());
  // 0.35 + 0.75 is 1.1 seconds since the hit, just past the RunawayDuration of 1.
  RunSeconds(0.75);
  EXPECT_FALSE(boss.runaway());
  EXPECT_EQ(face->face(), FaceExpression::Neutral);
  EXPECT_TRUE(boss.SecondShield->Collider->enabled()) << "the inner shield is next";
  EXPECT_FALSE(boss.ModelCollider->enabled());

  boss.Hit();
  EXPECT_EQ(boss.hitCount(), 2);
  EXPECT_FALSE(boss.SecondShield->Body->active());
  RunSeconds(1.1);
  EXPECT_EQ(face->face(), FaceExpression::Sad);
  EXPECT_TRUE(boss.ModelCollider->enabled()) << "the body is bare";
  EXPECT_FALSE(manager.IsBossKilled());

  boss.Hit();
  EXPECT_EQ(boss.hitCount(), 3);
  EXPECT_EQ(face->face(), FaceExpression::Dead);
  EXPECT_TRUE(manager.IsBossKilled());
  EXPECT_FALSE(boss.flying());
  RunSeconds(0.5);
  // This late hit must neither count nor put off the end: 0.5 + 0.6 is 1.1 seconds after the
  // death.
  boss.Hit();
  EXPECT_EQ(boss.hitCount(), 3);
  RunSeconds(0.6);
  EXPECT_FALSE(face->IsGrinning()) << "the dead do not grin";
  EXPECT_FALSE(boss.object().active()) << "gone a second after its death";
}

TEST_F(FlyingBossTest, OnlyTheKnifesTouchHits) {
  FlyingBoss& boss = MakeBoss({{0, 0, 0}, {0, 0, 100}});
  boss.OnGameStart();
  Object& stone = NewObject("Stone").SetPosition(boss.Model->position());
  stone.Add<SphereCollider>(0.5f);
  RunFrames(3);
  EXPECT_EQ(boss.hitCount(), 0);
  Object& blade = NewObject("Blade").SetLayer(core::layer::kKnife);
  // The blade starts 20 units off, outside the shield's radius of 2, and then jumps onto the boss,
  // so the contact is an entry. The position is read afresh for the jump, as the boss has flown
  // on.
  blade.SetPosition(boss.Model->position() + Vec3(0, 0, 20));
  blade.Add<SphereCollider>(0.3f).SetTrigger();
  blade.Add<RigidBody>().SetKinematic();
  RunFrames(2);
  blade.SetPosition(boss.Model->position());
  RunFrames(3);
  EXPECT_EQ(boss.hitCount(), 1);
}

TEST_F(FlyingBossTest, AFaceOutsideTheFourIsAnError) {
  auto& face = NewObject("Face").Add<BossReactionAnimator>();
  try {
    face.SetFace(static_cast<FaceExpression>(7));
    FAIL() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "faceExpression");
  }
}

class FlyingBossManagerTest : public FlyingBossTest {
 protected:
  FlyingBossManager& Manager() {
    auto& manager = NewObject("Manager").Add<FlyingBossManager>();
    manager.Config = &config;
    // Points at the shared value, so a later SetMyValue on it reaches this manager without another
    // call.
    manager.PlayerLevel = &Values().playerLevel;
    return manager;
  }
};

TEST_F(FlyingBossManagerTest, ComesOnceTheLevelsSinceTheLastReachADrawWithinItsBounds) {
  config.AppearanceIntervalMin = 3;
  config.AppearanceIntervalMax = 6;
  Prefs().SetInt(FlyingBossManager::LastPlayedFlyingBossKey, 10);
  FlyingBossManager& manager = Manager();
  // Of 200 draws, how many may place it.
  for (const auto& [level, lowest, highest] :
       {std::tuple{11, 0, 0}, {12, 30, 110}, {13, 100, 170}, {14, 200, 200}, {15, 200, 200}}) {
    SCOPED_TRACE(level);
    Values().playerLevel.SetMyValue(level);
    int shown = 0;
    // The ranges fit level + 1 - 10 reaching a draw of 3, 4 or 5, with the maximum of 6 left out.
    // Level 12 gives 3, enough for one draw in three or about 67 of 200; level 13 gives 4, about
    // 133; level 14 gives 5, which suffices for every draw. The two middle ranges leave at least
    // five standard deviations of 6.7 on either side, so chance hardly fails them.
    for (int draw = 0; draw < 200; ++draw)
      shown += manager.IsNeedToAppear() ? 1 : 0;
    EXPECT_GE(shown, lowest);
    EXPECT_LE(shown, highest);
    EXPECT_EQ(manager.IsPossibleToShowBoss(level), level >= 12);
  }
  Values().playerLevel.SetMyValue(0);
  Prefs().SetInt(FlyingBossManager::LastPlayedFlyingBossKey, 0);
  EXPECT_FALSE(manager.IsNeedToAppear());
  EXPECT_FALSE(manager.IsPossibleToShowBoss(0));
  Values().bonusLevelActive.SetMyValue(true);
  // Level 20 with 0 stored would be due, so the bonus level alone refuses it here. It is switched
  // off again below so that the feature flag is tested by itself.
  EXPECT_FALSE(manager.IsPossibleToShowBoss(20));
  Values().bonusLevelActive.SetMyValue(false);
  Shared<core::RemoteConfiguration>().S3Config.IsFlyingBossEnabled = false;
  EXPECT_FALSE(manager.IsPossibleToShowBoss(20));
}

TEST_F(FlyingBossManagerTest, WithEveryKnifeOwnedTheGiftIsTheFirstCoinPrizeOnABlueCard) {
  liveops::RewardCategoryModel coins;
  coins.name_ = "BossCoins";
  coins.rewardType = "coins";
  coins.rewards = {{.intData = 1000}, {.intData = 2000}};
  config.CoinRewards = &coins;
  const auto cards = Manager().GetCards();
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].cardType, liveops::CardTypes::Blue);
  // The card points into coins, not at a copy, so coins must outlive cards. The id joins the
  // category's name and the reward's index, 0.
  EXPECT_EQ(cards[0].rewardModel, &coins.rewards[0]);
  EXPECT_EQ(cards[0].rewardCategoryModel, &coins);
  EXPECT_EQ(cards[0].id, "BossCoins_0");
}

}  // namespace
}  // namespace dorvent::bonus
