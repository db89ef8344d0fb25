/*
 * Turns objects a little in every update, by elapsed game time or by a fixed step.
 */
#include "screens/offline/spinners.h"

namespace dorvent::screens {
namespace {

void Turn(Object& object, Vec3 degrees) {
  // Multiplying on the right turns about the object's own axes; normalising keeps rounding errors
  // from piling up over many frames.
  object.SetLocalRotation(glm::normalize(object.localRotation() * Euler(degrees)));
}

}  // namespace

void LoadingRotation::Update() {
  Turn(object(), m_Rotation * Time::Delta());
}

void RotateLoop::Update() {
  // Not scaled by time, so the speed follows the frame rate: 4 degrees a frame is 240 a second at
  // 60 frames.
  Turn(object(), m_Rotation);
}

}  // namespace dorvent::screens
