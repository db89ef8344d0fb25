/*
 * Checks what the knife does on touching things other than targets: checkpoints, finish blocks,
 * hazards, walls and the parts of the bonus mode. Blocks are told apart by their tags, and small
 * components placed in the scene receive the calls and count or record them. Event listeners and
 * components are set up after Begin(), which starts the game afresh, and the knife is then dropped
 * or tapped onto the block.
 */
#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_course.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/knife/landing_spots.h"
#include "gameplay/tags.h"
#include "services/bonus_services.h"
#include "services/screen_services.h"

namespace dorvent::gameplay {
namespace {

using KnifeContactsTest = test::KnifeCourse;

// Serves as checkpoint and as finish slab at once and counts each kind of call.
struct Spot final : Component, CheckpointPiece, FinishSlab {
  void OnCheckPointReached() override { ++reached; }
  void PlayCheckpointReachedEffects() override { ++effects; }
  void SlabHit() override { ++hits; }
  int multiplier() const override { return 2; }

  int reached = 0;
  int effects = 0;
  int hits = 0;
};

TEST_F(KnifeContactsTest, ACheckpointPaysOnceHoweverOftenTheKnifeLandsOnIt) {
  // Sits on the course, the parent of the floor, so a landing on the floor has to find it further
  // up the hierarchy.
  const auto& checkpoint = course->Add<Spot>();
  int paid = 0;
  Events().OnTargetCutCustomScore.OnRaiseIntVector3.Add([&](int score, Vec3) { paid += score; });
  for (int jump = 0; jump < 2; ++jump) {
    TapKnife();
    ASSERT_TRUE(RunUntilStuck());
  }
  EXPECT_EQ(checkpoint.reached, 1);
  EXPECT_EQ(checkpoint.effects, 1);
  EXPECT_EQ(paid, 100);
}

TEST_F(KnifeContactsTest, OnlyTheFirstFinishBlockCountsAndNothingKillsAfterIt) {
  // The three tops lie 0.01 apart. At 20 units a second the knife passes all of them in about a
  // thousandth of a second, so their contacts come practically together and the highest must win.
  const auto& first = Block(tags::kFinish, {10, 0}, {20, 5}).Add<Spot>();
  const auto& second = Block(tags::kFinish, {10, 0}, {20, 4.99f}).Add<Spot>();
  Block(tags::kGroundDeath, {10, 0}, {20, 4.98f});
  DropFrom({15, 9}, {0, -20});
  ASSERT_TRUE(RunUntilStuck());
  // Leaves time for a late contact with the lower two blocks.
  RunSeconds(0.5);
  EXPECT_EQ(first.hits, 1);
  EXPECT_EQ(second.hits, 0);
  EXPECT_FALSE(Values().gameOver.Value);
}

TEST_F(KnifeContactsTest, HazardsKillOnceWithTheirCauseAndTheKnifeCanBePutBack) {
  struct Tracking final : Component, services::TrackingService {
    void SetDeathCause(std::string text) override { cause = text; }
    void SetEndMultiplier(int) override {}
    std::string cause;
  };

  for (const auto& [tag, cause] :
       {std::pair(tags::kGroundDeath, "Ground"), std::pair(tags::kObstacle, "Obstacle")}) {
    Begin();
    const auto& tracking = NewObject("Tracking").Add<Tracking>();
    std::vector<std::string> deaths;
    // Reads the cause at the moment of the request, so it has to be set before the event is
    // raised; otherwise the list would hold an empty text.
    Events().OnGameRestartRequest.OnRaiseEmpty.Add([&] { deaths.push_back(tracking.cause); });
    Block(tag, {10, 0}, {30, 1});
    DropFrom({20, 6});
    RunSeconds(2);
    EXPECT_THAT(deaths, testing::ElementsAre(cause));

    // Puts the knife back over the plain floor, beyond the hazard that ends at z = 30. Clearing
    // gameOver alone is not enough: the constraints, both velocities and the mover are reset too,
    // so that it can land and be tapped again.
    knife.holder->SetRotation(Euler(160, 0, 0)).SetPosition({0, 3, 40});
    Values().gameOver.SetMyValue(false);
    knife.body->SetConstraints(kFlightConstraints).SetVelocity({}).SetAngularVelocity({});
    knife.mover->Stop();
    ASSERT_TRUE(RunUntilStuck());
    TapKnife();
    ASSERT_TRUE(RunUntilStuck(1));
    // One tap from about z = 40 must carry it some 5.6 units on, as a normal jump.
    EXPECT_LT(glm::distance(position(), Vec3(0, 1.65f, 45.6f)), 0.5f);
    EXPECT_EQ(deaths.size(), 1u);
  }
}

TEST_F(KnifeContactsTest, TheHandleBouncesOffAWallWhichIsAnnouncedExceptInAFever) {
  for (const bool fever : {false, true}) {
    Begin();
    Values().X5Reached.Value = fever;
    int knocks = 0;
    int announced = 0;
    knife.checker->OnKnifeKnockBack.Add([&] { ++knocks; });
    Events().OnKnockedBack.OnRaiseEmpty.Add([&] { ++announced; });
    // Moved to z = 20, the wall reaches from 10 to 30. The knife starts 1.5 units beyond it and
    // flies back at 6 units a second, so it hits within 0.25 seconds.
    Block(Object::kUntagged, {-10, 0}, {10, 50}).SetPosition({0, 0, 20});
    DropFrom({31.5f, 30}, {-6, 0});
    RunSeconds(0.3);
    EXPECT_EQ(knocks, 1);
    // The knife bounces either way; a fever only silences the event.
    EXPECT_EQ(announced, fever ? 0 : 1);
    EXPECT_GT(knife.body->velocity().y, 0);
  }
}

TEST_F(KnifeContactsTest, BonusModePartsReachTheirServices) {
  struct Throwing final : Component, services::KnifeThrowService {
    int KnivesInLevel() override { return 0; }
    int KnivesLeft() const override { return knives; }
    void AddKnife() override { ++knives; }
    void PrepareNextKnife() override { calls.push_back("next"); }
    void ShowExtraThrow() override { calls.push_back("extra"); }
    void HandlerDeactivated() override { calls.push_back("rope"); }
    void AcceptedExtraThrow() override {}
    int knives = 0;
    std::vector<std::string> calls;
  };
  struct Pickup final : Component, services::AddKnifeService {
    int Value() const override { return 3; }
    void SetValue(int) override {}
  };
  const auto& throwing = NewObject("Throwing").Add<Throwing>();
  // The parts are stacked along the fall: pickup at 12, rope at 8, board at 0. The pickup is a
  // trigger, so the knife goes on through it.
  Object& pickup = Block(tags::kAddKnife, {10, 12}, {20, 13});
  pickup.Add<Pickup>();
  pickup.GetComponent<Collider>()->SetTrigger();
  Block(tags::kRope, {10, 8}, {20, 8.2f});
  Block(tags::kKnivesThrowTarget, {10, 0}, {20, 2});

  DropFrom({15, 16}, {0, -10});
  ASSERT_TRUE(RunUntilStuck());
  EXPECT_EQ(throwing.knives, 3);
  // The pickup left 3 knives, so the landing asks for the next knife and not for an extra throw.
  EXPECT_THAT(throwing.calls, testing::ElementsAre("rope", "next"));
}

TEST_F(KnifeContactsTest, TheBladeBurnsForAsLongAsTheFeverLasts) {
  const auto& blade = *knife.weaponHolder->FindDescendant("Blade")->GetComponent<MeshRenderer>();
  const auto& flames = *knife.holder->GetComponentInChildren<ParticleSystem>();
  const std::vector<MaterialPtr> cold = blade.materials;

  Events().OnMaxMultiplierReached.RaiseBool(true);
  // Raised twice on purpose: a second start that stored the burning materials as the cold ones
  // would leave the blade burning for good.
  Events().OnMaxMultiplierReached.RaiseBool(true);
  RunSeconds(0.2);
  EXPECT_NE(blade.materials, cold);
  EXPECT_GT(flames.particleCount(), 0);

  Events().OnMaxMultiplierReached.RaiseBool(false);
  // Gives the flames already in the air time to die out.
  RunSeconds(1);
  EXPECT_EQ(blade.materials, cold);
  EXPECT_EQ(flames.particleCount(), 0);
}

}  // namespace
}  // namespace dorvent::gameplay
