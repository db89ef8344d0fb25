/*
 * Multiplies each frame's small turn on the right, which makes the axes the object's own.
 */
#include "core/movement/rotate.h"

namespace dorvent::core {

void Rotate::Update() {
  const Quat step = Euler(eulerAngles * speed * Time::Delta());
  object().SetLocalRotation(glm::normalize(object().localRotation() * step));
}

}  // namespace dorvent::core
