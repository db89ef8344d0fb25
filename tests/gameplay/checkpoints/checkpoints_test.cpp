/*
 * Follows a knife through death and return: reaching a checkpoint, dying, and then coming back,
 * being offered another life or failing the level. The fixture wires the restart request to the
 * restart component and records the offers and failures in the order they are raised, so the tests
 * read the outcome from that list and from the game over value. Time matters, as a return comes
 * only after a delay. The last test is about where checkpoints are announced in the first place.
 */
#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/checkpoints/check_point_restart.h"
#include "gameplay/checkpoints/ground_checkpoints.h"
#include "gameplay/checkpoints/trigger_death.h"
#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_course.h"
#include "gameplay/tags.h"
#include "services/screen_services.h"

namespace dorvent::gameplay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the advertising service, with an answer the tests can switch.
struct Videos final : Component, services::AdAvailabilityService {
  bool IsRewardedVideoAvailable() const override { return available; }
  bool available = true;
};

class Checkpoints : public test::KnifeCourse {
 protected:
  void SetUp() override {
    Begin();
    restart = NewObject("Restart").Add<CheckPointRestart>();
    videos = NewObject("Videos").Add<Videos>();
    Events().OnGameRestartRequest.OnRaiseEmpty.Add(restart,
                                                   &CheckPointRestart::RestartTOCheckPoint);
    Events().OnGameFailed.OnRaiseEmpty.Add([this] { answers.push_back("failed"); });
    Events().OnExtraLifeRequest.OnRaiseEmpty.Add([this] { answers.push_back("offer"); });
  }

  void DieAfterCheckpoint(float z) {
    // The checkpoint has to be reported before the death, which is judged by whether there is one.
    restart->OnCheckPointReached({0, 3.2f, z});
    knife.checker->Die();
  }

  /// Whether the knife comes back to life after that long, and sticks there.
  bool ComesBack(float seconds, float z) {
    // Looks 0.1 seconds before and after the expected moment, so a return that is too early fails
    // as much as one that is too late.
    RunSeconds(seconds - 0.1);
    if (!Values().gameOver.Value) return false;
    RunSeconds(0.2);
    return !Values().gameOver.Value && RunUntilStuck() &&
           glm::distance(position() * Vec3(1, 0, 1), Vec3(0, 0, z)) < 0.01f;
  }

  Handle<CheckPointRestart> restart;
  Handle<Videos> videos;
  std::vector<std::string> answers;
};

TEST_F(Checkpoints, TheFirstRestartIsFreeTheSecondIsOfferedAndThereIsNoThird) {
  DieAfterCheckpoint(20);
  EXPECT_TRUE(ComesBack(1, 20));
  EXPECT_THAT(answers, IsEmpty());

  DieAfterCheckpoint(40);
  // The offer does nothing by itself: until the restart is called the knife stays dead and no
  // further answer comes.
  RunSeconds(3);
  EXPECT_THAT(answers, ElementsAre("offer"));
  restart->RestartTOCheckPoint();
  EXPECT_TRUE(ComesBack(0.5f, 40));

  // Even with a new checkpoint, a third death ends the level without another offer.
  DieAfterCheckpoint(60);
  EXPECT_THAT(answers, ElementsAre("offer", "failed"));
}

TEST_F(Checkpoints, TheLevelFailsWithoutACheckpointOrWithoutAVideo) {
  knife.checker->Die();
  EXPECT_THAT(answers, ElementsAre("failed"));

  // Revives the game by hand, as a failed level does not do so itself.
  Values().gameOver.Value = false;
  Values().useRewardAdds.Value = true;
  // With rewards in use and no video to be had, the checkpoint brings neither an offer nor a
  // return.
  videos->available = false;
  DieAfterCheckpoint(20);
  EXPECT_THAT(answers, ElementsAre("failed", "failed"));
}

TEST_F(Checkpoints, AKillVolumeIsNotUsedUp) {
  Object& volume = Block(Object::kUntagged, {30, 5}, {40, 8});
  volume.GetComponent<Collider>()->SetTrigger();
  volume.Add<TriggerDeath>();
  // Falls into the volume ahead of the knife, so that something else has touched it before it has
  // to kill.
  Object& crumb = NewObject("Crumb").SetPosition({0, 9, 38});
  crumb.Add<SphereCollider>();
  crumb.Add<RigidBody>();
  RunSeconds(1);

  restart->OnCheckPointReached({0, 3.2f, 10});
  DropFrom({33, 12});
  RunSeconds(0.8);
  EXPECT_TRUE(Values().gameOver.Value);
  RunSeconds(2);
  // The first death was answered by the free return, which raises neither event.
  EXPECT_THAT(answers, IsEmpty());
  // No checkpoint was reached since, so this death fails the level, and the failure shows that the
  // volume killed a second time.
  DropFrom({33, 12});
  RunSeconds(0.8);
  EXPECT_THAT(answers, ElementsAre("failed"));
}

TEST_F(Checkpoints, GroundCheckpointsComeNowAndThenAndOnlyOverSafeGround) {
  std::vector<Vec3> points;
  Events().OnCheckPointReached.OnRaiseVector3.Add([&](Vec3 point) { points.push_back(point); });
  // A stretch of obstacle from 210 to 220 along the course, with the flyer starting above it.
  Block(tags::kObstacle, {210, -2}, {220, 0});
  Object& clearance = NewObject("Clearance").SetPosition({0, 50, 0});
  clearance.Add<BoxCollider>().SetTrigger();
  clearance.Add<RigidBody>().SetKinematic();
  clearance.Add<CheckPointClearanceHandler>();
  Object& flyer = NewObject("Flyer").SetPosition({0, 2, 215});
  auto& caster = flyer.Add<CheckPointRaycaster>();
  caster.checkPointClearance = clearance;

  RunSeconds(1);
  EXPECT_THAT(points, IsEmpty());
  flyer.SetPosition({0, 2, 100});
  RunSeconds(1.3);
  // Makes sure there is a first point before it is read. Two within 1.3 seconds shows that they
  // come at intervals and not with each frame.
  ASSERT_EQ(points.size(), 2u);
  EXPECT_NEAR(glm::distance(points[0], Vec3(0, 1.5f, 100)), 0, 0.05f);

  // The box cast announces only the first safe ground after a gap.
  points.clear();
  for (const float z : {100, 205, 215, 100, 120}) {
    flyer.SetPosition({0, 2, z});
    caster.BoxCastForCheckPoint();
  }
  ASSERT_EQ(points.size(), 1u);
  // Five casts give one point near 100, so those at 205, 215 and 120 announced nothing; the last
  // of them follows safe ground directly.
  EXPECT_NEAR(points[0].z, 100.5f, 1.01f);
}

}  // namespace
}  // namespace dorvent::gameplay
