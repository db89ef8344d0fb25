/*
 * Searches upward from the collider that enters, so a contact with a part of the knife finds its
 * KnifeCollisionChecker.
 */
#include "gameplay/checkpoints/trigger_death.h"

#include "engine/physics/collider.h"
#include "gameplay/knife/knife_collision_checker.h"

namespace dorvent::gameplay {

void TriggerDeath::OnTriggerEnter(Collider& other) {
  if (const auto knife = other.object().GetComponentInParent<KnifeCollisionChecker>()) knife->Die();
}

}  // namespace dorvent::gameplay
