/*
 * Keeps one object on its target's pose at each physics step, and hands a carried player back to
 * physics on entering a trigger.
 */
#include "gameplay/knife/knife_companions.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cutting/conveyable.h"
#include "gameplay/tags.h"

namespace dorvent::gameplay {

void KnifeObstacleMover::PhysicsUpdate() {
  object().SetPosition(target->position()).SetRotation(target->rotation());
}

void KnifeOffKinematicInBonus::OnTriggerEnter(Collider& other) {
  const auto carried = other.object().GetComponentInParent<IConveyable>();
  // Whatever has no carrier above it, or a carrier without the player tag, is left as it is.
  if (!carried || !carried->GetMyTransform().HasTag(tags::kPlayer)) return;
  carried->GetMyTransform().GetComponent<RigidBody>()->SetKinematic(false);
}

}  // namespace dorvent::gameplay
