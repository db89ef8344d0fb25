/*
 * Drives a live knife over laid-out blocks and checks how it jumps, turns and sticks, and what it
 * reports. A tap enters through the fixture, simulated frames carry the knife on, and the tests
 * then read its position, its velocity, the turn kept by the mover or the events raised on the
 * way. Shared values and events such as gameOver and OnGameSuccess set the phase of the game, so a
 * test that passes through several phases depends on their order.
 */
#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "engine/input/touch.h"
#include "engine/math/random.h"
#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_course.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/knife/knife_stopper.h"
#include "gameplay/knife/knife_tuning.h"
#include "gameplay/tags.h"
#include "services/progression_services.h"

namespace dorvent::gameplay {
namespace {

using KnifeMotionTest = test::KnifeCourse;

// A jump may cover 5.3 to 5.8 and turn by 350 to 370 degrees, at three frame rates, so the motion
// must not depend on the length of a frame. Twenty in a row show that no error builds up between
// landings.
TEST_F(KnifeMotionTest, OneTapOnFlatGroundIsOneFlipThatSticksBladeFirst) {
  for (const int rate : {30, 60, 144}) {
    framesPerSecond = rate;
    Begin();
    knife.checker->OnKnifeKnockBack.Add([] { ADD_FAILURE() << "it landed on its handle"; });
    Random random(rate);
    for (int jump = 0; jump < 20; ++jump) {
      SCOPED_TRACE(fmt::format("jump {} at {} frames a second", jump, rate));
      const float from = position().z;
      const float pitchBefore = knife.mover->flip.quaternionAnglecounter;
      TapKnife();
      ASSERT_TRUE(RunUntilStuck(1));
      EXPECT_NEAR(position().z - from, 5.55f, 0.25f);
      EXPECT_NEAR(PitchOf(knife.holder->rotation()), 134, 5);
      EXPECT_NEAR(knife.mover->flip.quaternionAnglecounter - pitchBefore, 360, 10);
      RunSeconds(random.Range(0.0f, 0.3f));
    }
  }
}

TEST_F(KnifeMotionTest, SteadyTappingGetsOverAWallAndOutFromUnderARoof) {
  for (const double rhythm : {0.25, 0.3, 0.4, 0.5, 0.6}) {
    for (const float wall : {4.0f, 4.7f, 5.4f, 6.1f}) {
      Begin();
      // The roof ends 3.5 short of the wall wherever the wall stands: for a wall at 4 it covers z
      // from -5 to 0.5, so the knife starts beneath it and has to leave through that gap.
      Block(tags::kSafeSpot, {-5, 4}, {wall - 3.5f, 5});
      Block(tags::kSafeSpot, {wall, 0}, {wall + 4, 12});
      for (int tap = 0; tap < 20; ++tap) {
        TapKnife();
        RunSeconds(rhythm);
      }
      EXPECT_GT(position().z, wall + 4) << "a tap every " << rhythm << " s, wall at " << wall;
    }
  }
}

TEST_F(KnifeMotionTest, TapsInTheAirThatComeTooFastGainLessYetEachOneStillLiftsAndTurns) {
  struct Case {
    double rhythm;
    float leastClimb, mostClimb;  ///< For each tap, once the rhythm has settled.
  };
  // TapKnife lets one frame pass, in which gravity already slows the knife; adding that share back
  // gives the speed that the tap itself set.
  const float frameOfGravity = Shared<KnifeTuning>().gravity / static_cast<float>(framesPerSecond);
  for (const Case& tapping : {Case{0.2, -0.4f, -0.15f}, {0.25, 0.2f, 1}, {0.4, 2.6f, 2.9f}}) {
    SCOPED_TRACE(fmt::format("a tap every {} s", tapping.rhythm));
    Begin();
    Block(tags::kSafeSpot, {0, 100}, {200, 101});  // so that the air stays thick
    constexpr int kSettling = 3;
    constexpr int kMeasured = 5;
    float settled = 0;
    for (int tap = 0; tap < kSettling + kMeasured; ++tap) {
      if (tap == kSettling) settled = position().y;
      const float rising = knife.body->velocity().y;
      TapKnife();
      const float lift = knife.body->velocity().y + frameOfGravity;
      // A knife rising at 3 must leave the tap with more than 2.99, and one falling at 5 with more
      // than 1.
      EXPECT_GT(lift, std::max(rising - 0.01f, 1.0f)) << "tap " << tap;
      EXPECT_EQ(knife.mover->flip.quaternionRotspeed, knife.mover->flip.maxRotationSpeed);
      RunSeconds(tapping.rhythm - 1.0 / framesPerSecond);
    }
    const float climb = (position().y - settled) / kMeasured;
    EXPECT_GT(climb, tapping.leastClimb);
    EXPECT_LT(climb, tapping.mostClimb);
  }
}

TEST_F(KnifeMotionTest, OnlyATapOnThePlayAreaOfARunningLevelJumpsAndOnlyOnce) {
  struct Everywhere final : PointerRouter {
    bool IsOverInterface(Vec2) override { return true; }
    void FingerDown(const Finger&) override {}
    void FingerMoved(const Finger&) override {}
    void FingerUp(const Finger&, bool) override {}
  } interface;
  int jumps = 0;
  knife.mover->OnKnifeJump.Add([&] { ++jumps; });
  const auto jumpsAtATap = [&] {
    jumps = 0;
    TapKnife();
    return jumps;
  };

  // Touches are already read after Begin, so a second subscription made here would show as two
  // jumps for one tap.
  knife.stopper->OnGameReadyToStartReadTouches();
  EXPECT_EQ(jumpsAtATap(), 1);

  Shared<Touch>().SetRouter(&interface);
  EXPECT_EQ(jumpsAtATap(), 0);
  Shared<Touch>().SetRouter(nullptr);

  Values().gameOver.Value = true;
  EXPECT_EQ(jumpsAtATap(), 0);
  Values().gameOver.Value = false;

  Values().gameStarted.Value = false;
  EXPECT_EQ(jumpsAtATap(), 0);
  Values().gameStarted.Value = true;

  // The last tap left the count at 0, so the 1 that follows comes from the level start alone.
  Events().OnLevelStart.RaiseEmpty();
  EXPECT_EQ(jumps, 1);

  Events().OnGameSuccess.RaiseEmpty();
  EXPECT_EQ(jumpsAtATap(), 0);
}

TEST_F(KnifeMotionTest, CutPercentageIsTheScoreOverTheTargetsNearTheCentreLine) {
  std::vector<int> reported;
  knife.mover->OnLevelCutPercentage.Add([&](int percent) { reported.push_back(percent); });
  Values().inGameScore.Value = 4;
  // No target has been received yet, so there is nothing to divide by and the report has to be 0
  // in spite of the score.
  knife.mover->OnGameSuccess();

  for (const float x : {0.0f, -1.0f, 2.0f, -2.0f}) {
    Target({x, 0, 50});
  }
  // Only x = 0, -1 and 1.99 lie within 2 of the centre line, and the target received twice counts
  // once: 4 / 3 gives 133. One more in the count would give 100.
  KnifeTarget& twice = Target({1.99f, 0, 50});
  RunFrames();
  knife.mover->OnITargetReceive(twice);
  Events().OnGameSuccess.RaiseEmpty();
  EXPECT_THAT(reported, testing::ElementsAre(0, 133));
}

TEST_F(KnifeMotionTest, AFallIsReportedInSlicesThatAddUp) {
  struct Mission final : Component, services::SingularMissionService {
    bool IsActive() const override { return true; }
    Object& MissionIndicator() override { return object(); }
    void ReportCut(core::MissionSliceTargetType) override {}
    void ReportFallTime(float seconds) override {
      // Slices this short that sum to at least 0.39 s mean four reports or more during the fall,
      // not a single one at its end.
      EXPECT_LT(seconds, 0.12f);
      fallen += seconds;
    }
    void ReportGroundTouch() override { ++landings; }

    float fallen = 0;
    int landings = 0;
  };
  const auto& mission = NewObject("Mission").Add<Mission>();
  TapKnife();
  RunSeconds(3);
  EXPECT_NEAR(mission.fallen, 0.43f, 0.04f);
  EXPECT_EQ(mission.landings, 1);
}

}  // namespace
}  // namespace dorvent::gameplay
