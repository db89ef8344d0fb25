#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/math/math.h"

namespace dorvent::engine {

class Object;

// Tweens of an object's pose. Their target is the object.

enum class Axis { X, Y, Z };

Tween TweenMove(Object& object, Vec3 worldPosition, float duration);
Tween TweenMove(Object& object, Axis axis, float worldCoordinate, float duration);
Tween TweenLocalMove(Object& object, Vec3 position, float duration);
Tween TweenLocalMove(Object& object, Axis axis, float coordinate, float duration);
/// To a world position, along a smooth curve through each of the points in turn, at even speed.
Tween TweenPath(Object& object, std::vector<Vec3> worldPoints, float duration);

Tween TweenScale(Object& object, Vec3 scale, float duration);
Tween TweenScale(Object& object, float scale, float duration);
Tween TweenScale(Object& object, Axis axis, float scale, float duration);

/// The short way round.
Tween TweenRotate(Object& object, Quat worldRotation, float duration);
Tween TweenLocalRotate(Object& object, Quat rotation, float duration);
/// To Euler angles that may lie beyond a full turn: from (0, 0, 0), (0, 0, 720) is two turns.
Tween TweenEulerAngles(Object& object, Vec3 worldDegrees, float duration);
Tween TweenLocalEulerAngles(Object& object, Vec3 degrees, float duration);
/// By Euler angles of any size, about the object's own axes.
Tween TweenSpin(Object& object, Vec3 degrees, float duration);

/// A swing out and back that dies away and ends exactly where it began.
struct Punch {
  int vibrato = 10;      ///< Swings a second; at least one out and one back are made.
  float elasticity = 1;  ///< How far it swings to the other side, from 0 to 1.
};

// Punches and shakes start from wherever the object is. Complete one before starting the next on
// the same property, or the object is left displaced.
Tween PunchPosition(Object& object, Vec3 offset, float duration, Punch punch = {});
Tween PunchScale(Object& object, Vec3 amount, float duration, Punch punch = {});
Tween PunchRotation(Object& object, Vec3 degrees, float duration, Punch punch = {});

/// A random tremble that ends exactly where it began.
struct Shake {
  int vibrato = 10;       ///< Jolts a second.
  float randomness = 90;  ///< Degrees by which a jolt may stray from straight back.
  bool fadeOut = true;
  /// Jolts of a position by whole units only. Scale and rotation shakes ignore it.
  bool snapping = false;
};

/// `strength` is the reach on each axis; use (0, 0, degrees) to turn a flat picture.
Tween ShakePosition(Object& object, Vec3 strength, float duration, Shake shake = {});
Tween ShakeScale(Object& object, Vec3 strength, float duration, Shake shake = {});
Tween ShakeRotation(Object& object, Vec3 degrees, float duration, Shake shake = {});

}  // namespace dorvent::engine
