/*
 * Checks an obstacle that moves back and forth by itself and an object turned by touch. Both tests
 * run real frames and then look at the transform, so they cover the movement as it builds up
 * rather than single calls.
 */
#include "core/movement/move_me.h"
#include "core/movement/rotate_me_2_axis.h"
#include "engine/scene/screen.h"
#include "support/engine_test.h"

namespace dorvent::core {
namespace {

using MovementTest = test::EngineTest;

TEST_F(MovementTest, AnObstacleShuttlesBetweenItsBoundsUntilItIsStopped) {
  Object& obstacle = NewObject("Obstacle");
  MoveMe& mover = obstacle.Add<MoveMe>();
  mover.constantMovement = true;
  mover.repetitive = true;
  mover.movementAxis = kRight;
  mover.movementSpeed = 3;
  mover.minMaxRepetitive = 2;

  Bounds reach;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    reach.Include(obstacle.position());
  }
  // At 3 units per second a frame of 1/60 s moves 0.05, so a turn may come up to one step off the
  // bound.
  EXPECT_NEAR(reach.min.x, -2, 0.051f);
  EXPECT_NEAR(reach.max.x, 2, 0.051f);

  const Vec3 parked = obstacle.position();
  mover.Stop();
  RunFrames(5);
  EXPECT_EQ(obstacle.position(), parked);
  mover.Go();
  RunFrames();
  EXPECT_NE(obstacle.position(), parked);
}

TEST_F(MovementTest, OnlyAFingerOnItsOwnHalfTurnsAnObjectThatWasTurnedOn) {
  const float middle = Screen::Size().x / 2;
  // The exact middle does not count as the right half; one unit beyond it does.
  for (const auto& [on, x, turns] :
       {std::tuple{false, middle + 1, false}, {true, middle, false}, {true, middle + 1, true}}) {
    RotateMe2Axis& rotator = NewObject("Knife").Add<RotateMe2Axis>();
    rotator.DualJoystic = true;
    rotator.rotationSensitivity = 1;
    rotator.rotationSmooth = 10;
    if (on) rotator.TurnOn();
    Shared<Touch>().Press(0, {x, 100});
    RunFrames();
    Shared<Touch>().Move(0, {x, 150});
    RunFrames();
    // Lifts the finger so that the next case starts with a new press.
    Shared<Touch>().Release(0);
    RunFrames();
    EXPECT_EQ(rotator.object().rotation() != Quat(), turns) << on << " at " << x;
  }
}

}  // namespace
}  // namespace dorvent::core
