/*
 * Copies only the target's position, leaving rotation and scale alone, and idles without a target.
 */
#include "bonus/flying_shield/late_follow.h"

namespace dorvent::bonus {

void LateFollow::SetTarget(Object& target) {
  _targetTransform = target;
  _isActive = true;
}

void LateFollow::LateUpdate() {
  if (_isActive && _targetTransform) object().SetPosition(_targetTransform->position());
}

}  // namespace dorvent::bonus
