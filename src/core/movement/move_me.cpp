/*
 * Moves the object by one of two routes, chosen in OnStart: a routine that steps once a frame, or
 * a handler that runs on finger updates. Stop and Go act on the routine alone; a finger moves the
 * object regardless.
 */
#include "core/movement/move_me.h"

#include "core/math/vectors.h"
#include "core/movement/finger_sides.h"
#include "engine/physics/rigid_body.h"

namespace dorvent::core {

void MoveMe::StartScript() {
  StartRoutine(MoveConstantly());
}

void MoveMe::OnStart() {
  if (!constantMovement) {
    Shared<Touch>().OnFingerUpdate.Add(this,
                                       swipeMovement ? &MoveMe::SwipeMove : &MoveMe::MoveHandler);
  } else if (!ManualStart) {
    StartScript();
  }
}

void MoveMe::OnDisable() {
  Shared<Touch>().OnFingerUpdate.RemoveAllOf(this);
}

Routine MoveMe::MoveConstantly() {
  for (;; co_await NextFrame()) {
    // The continue still passes through the loop's co_await, so a paused routine waits a frame
    // instead of spinning.
    if (stop) continue;
    const Vec3 step = movementAxis * movementSpeed * Time::Delta();
    if (useRigidBody) {
      // The body is driven along the object's forward; movementAxis and repetitive have no part
      // here.
      myRigidBody->SetVelocity(object().forward() * movementSpeed);
    } else if (repetitive) {
      StepBackAndForth(step);
    } else {
      object().SetPosition(object().position() + step);
    }
  }
}

void MoveMe::StepBackAndForth(Vec3 step) {
  const Vec3 position = object().localPosition() + (changeDirection ? step : -step);
  object().SetLocalPosition(position);
  // Measured in the current direction, so one test serves both ends: with a limit of 2, going back
  // to x = -2 gives 2 and turns it round.
  const float travelled = changeDirection ? position.x : -position.x;
  if (travelled >= minMaxRepetitive) changeDirection = !changeDirection;
}

void MoveMe::MoveHandler(const Finger& finger) {
  if (!DualJoystic || IsOnLeftHalf(finger)) Move(finger);
}

void MoveMe::Move(const Finger& finger) {
  constexpr float kFollowRate = 5;
  const Vec2 swipe = finger.scaledSwipe();
  const Vec3 steering = object().forward() * swipe.y + object().right() * swipe.x;
  const Vec3 goal = FlattenedXY(steering) * movementSpeed;
  if (useRigidBody) {
    myRigidBody->SetVelocity(goal);
  } else {
    // The goal is a local position, not a step, so a swipe held still lets the object settle
    // there.
    object().SetLocalPosition(Lerp(object().localPosition(), goal, Time::Delta() * kFollowRate));
  }
}

void MoveMe::SwipeMove(const Finger& finger) {
  xSwipeMovement += finger.scaledDelta().x * swipeSensitivity;
  if (!useRigidBody) object().SetLocalPosition({xSwipeMovement, 0, 0});
}

}  // namespace dorvent::core
