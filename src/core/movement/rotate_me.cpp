/*
 * Turns the object about one local axis, through a routine or through finger movement, both ending
 * in Turn. Recentring runs only beside the finger route, because OnStart returns early for the
 * continuous one.
 */
#include "core/movement/rotate_me.h"

#include "core/movement/finger_sides.h"

namespace dorvent::core {

void RotateMe::OnStart() {
  // The enum's order matches the vector's components, so Y sets component 1.
  rotationAxis[static_cast<int>(myDirection)] = 1;
  if (rotateContinuously) {
    StartRoutine(Spin());
    return;
  }
  Shared<Touch>().OnFingerUpdate.Add(this, &RotateMe::RotateCam);
  if (rotationRecenter) StartRoutine(Recenter());
}

void RotateMe::OnDisable() {
  Shared<Touch>().OnFingerUpdate.RemoveAllOf(this);
}

Routine RotateMe::Spin() {
  for (;; co_await NextFrame())
    Turn(Time::Delta() * rotationSpeed);
}

Routine RotateMe::Recenter() {
  constexpr float kRecenterRate = 8;
  for (;; co_await NextFrame()) {
    // This pulls toward the identity world rotation during a drag too, so the finger works against
    // it.
    object().SetRotation(Nlerp(object().rotation(), Quat(), Time::Delta() * kRecenterRate));
  }
}

void RotateMe::RotateCam(const Finger& finger) {
  if (!DualJoystic || IsOnRightHalf(finger)) Turn(AxisHandler(myDirection, finger.scaledDelta()));
}

float RotateMe::AxisHandler(Directions direction, Vec2 movement) const {
  if (direction != Directions::X) return movement.x;
  // Turning about X follows vertical movement: a y of 10 gives -10 degrees, or 10 when inverted.
  return invertAxis ? movement.y : -movement.y;
}

void RotateMe::Turn(float degrees) {
  const Quat step = AngleAxis(degrees, rotationAxis);
  object().SetLocalRotation(glm::normalize(object().localRotation() * step));
}

}  // namespace dorvent::core
