#pragma once

#include "engine/math/math.h"

namespace dorvent::gameplay {

/// The rule by which the knife turns: fast after a jump, then ever slower as the blade comes round
/// to its landing pose. Pitch is about X, from blade up at 0 through forward at 90 to down at 180.
/// Speeds are in degrees a second. It is a plain value, so a flight can be tried out on a copy.
struct FlipControl {
  /// Starts a new flip.
  void Kick();
  /// Turns one step on from `rotation`. `up` is where the blade points.
  Quat Advance(Quat rotation, Vec3 up, float seconds);

  float maxRotationSpeed = 1;       ///< After a jump, and while the blade points backward.
  float maxQuaternionRotSpeed = 5;  ///< Slowing down, opposite the landing pose...
  float minQuaternionRotspeed = 1;  ///< ...and at it.
  float onCutQuaternionRotSpeed = 10;
  /// A flip turns this far before it may slow down.
  float maxTaprotationAngletoAdd = 180;
  float slowDownAngle = 0;      ///< The landing pose's pitch, less 180.
  float rotationLerpSpeed = 0;  ///< How tightly the knife follows the target pitch.

  float quaternionRotspeed = 0;
  float quaternionAnglecounter = 0;  ///< The target pitch. It is never wrapped.
  float angleToAdd = 0;              ///< Turned since the last jump, up to the cap.
  float YRotation = 0;
  bool cutting = false;  ///< The knife is dropping through a stack, and keeps its speed.
};

/// In [0, 360). Unlike an Euler angle, it runs on past 90.
float PitchOf(Quat rotation);

}  // namespace dorvent::gameplay
