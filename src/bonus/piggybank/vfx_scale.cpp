/*
 * Sets the object's local scale once, from its parent's local scale.
 */
#include "bonus/piggybank/vfx_scale.h"

namespace dorvent::bonus {

void VFXScale::OnStart() {
  if (const Object* parent = object().parent()) {
    object().SetLocalScale(parent->localScale() * scaleRatio);
  }
}

}  // namespace dorvent::bonus
