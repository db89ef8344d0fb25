#include "gameplay/knife/knife_wreck.h"

#include "core/values/game_values.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace dorvent::gameplay {
namespace {

const Vec3 kThrow(1.5f, 8, -2.5f);
const Vec3 kSpin(-5, 2, -4);

}  // namespace

void KnifeWreck::Tumble() {
  solidBlade->SetEnabled(true);
  body->SetKinematic(false).SetVelocity(kThrow).SetAngularVelocity(kSpin);
}

void KnifeWreck::PhysicsUpdate() {
  if (solidBlade->enabled() && !Values().gameOver.Value) solidBlade->SetEnabled(false);
}

}  // namespace dorvent::gameplay
