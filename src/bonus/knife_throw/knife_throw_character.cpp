#include "bonus/knife_throw/knife_throw_character.h"

#include "engine/physics/rigid_body.h"

namespace dorvent::bonus {
namespace {

constexpr float kTumble = 4;  ///< Radians a second.

}  // namespace

void KnifeThrowCharacter::FreeTarget() {
  if (std::exchange(free_, true)) return;
  if (_center) _center->SetActive(false);
  object().SetParent(nullptr);
  // It has no colliders, so that no knife meets it: it only falls.
  object().Add<RigidBody>().SetVelocity(leap).SetAngularVelocity(kForward * kTumble);
  OnFreed.Invoke();
}

}  // namespace dorvent::bonus
