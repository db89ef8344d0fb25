/*
 * Turns finger movement into pitch and yaw steps, smoothed from call to call in xRot and yRot, and
 * adds them to the current world angles with roll held at 0.
 */
#include "core/movement/rotate_me_2_axis.h"

#include "core/movement/finger_sides.h"

namespace dorvent::core {

void RotateMe2Axis::OnStart() {
  Shared<Touch>().OnFingerUpdate.Add(this, &RotateMe2Axis::RotateCam);
}

void RotateMe2Axis::OnDisable() {
  Shared<Touch>().OnFingerUpdate.RemoveAllOf(this);
}

void RotateMe2Axis::RotateCam(const Finger& finger) {
  if (onOff && (!DualJoystic || IsOnRightHalf(finger))) HandleRotation(finger);
}

void RotateMe2Axis::HandleRotation(const Finger& finger) {
  const Vec2 movement = finger.scaledDelta() * rotationSensitivity;
  const float smoothing = Time::Delta() * rotationSmooth;
  xRot = Lerp(xRot, invertAxis ? movement.y : -movement.y, smoothing);
  // With a smoothing of 0.5, a steady movement of 10 gives steps of 5, then 7.5.
  yRot = Lerp(yRot, movement.x, smoothing);
  const Vec3 angles = object().eulerAngles();
  object().SetRotation(Euler(angles.x + xRot, angles.y + yRot, 0));
}

}  // namespace dorvent::core
