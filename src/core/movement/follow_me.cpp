/*
 * Eases the object toward the followed position once a frame until it is stopped.
 */
#include "core/movement/follow_me.h"

namespace dorvent::core {

void FollowMe::SnapToPlace() {
  // Applies the factors outright, so a y of 0 puts the object at height 0.
  object().SetPosition(folowAxes * objectToFollow->position());
}

void FollowMe::LateUpdate() {
  if (stop || !objectToFollow) return;
  const Vec3 position = object().position();
  Vec3 target = folowAxes * objectToFollow->position();
  if (folowAxes.y <= 0) target.y = position.y;
  object().SetPosition(Lerp(position, target, Time::Delta() * smoothFollow));
}

}  // namespace dorvent::core
