/*
 * Advances a target pitch at a speed chosen from the blade's direction, and turns the knife part
 * of the way towards it at each step.
 */
#include "gameplay/knife/flip_control.h"

#include <algorithm>
#include <cmath>

namespace dorvent::gameplay {
namespace {

constexpr float kYawRecovery = 6;

}  // namespace

void FlipControl::Kick() {
  quaternionRotspeed = maxRotationSpeed;
  angleToAdd = 0;
}

Quat FlipControl::Advance(Quat rotation, Vec3 up, float seconds) {
  angleToAdd = std::min(angleToAdd + seconds * quaternionRotspeed, maxTaprotationAngletoAdd);

  if (!cutting) {
    const Vec3 testCross = Normalized(glm::cross(up, -kUp));
    // The cross product's x is positive while the blade points forward, the half turn that leads
    // down to the landing pose.
    if (angleToAdd >= maxTaprotationAngletoAdd && testCross.x > 0) {
      const Vec3 landing = AngleAxis(slowDownAngle, kRight) * -kUp;
      const float nearness = (glm::dot(up, landing) + 1) / 2;
      // At right angles to the landing pose nearness is 0.5, so speeds of 5 and 1 give 3.
      quaternionRotspeed = Lerp(maxQuaternionRotSpeed, minQuaternionRotspeed, nearness);
    } else {
      quaternionRotspeed = maxRotationSpeed;
    }
  }

  YRotation = Lerp(YRotation, 0.0f, kYawRecovery * seconds);
  quaternionAnglecounter += seconds * quaternionRotspeed;
  return Nlerp(rotation, Euler(quaternionAnglecounter, YRotation, 0), seconds * rotationLerpSpeed);
}

float PitchOf(Quat rotation) {
  const Vec3 up = rotation * kUp;
  // A blade pointing backward gives -90 from atan2, which becomes 270.
  return Repeat(glm::degrees(std::atan2(up.z, up.y)), 360);
}

}  // namespace dorvent::gameplay
