/*
 * Lets the first contact on a knife layer start the effects of the SafePointReached found through
 * the object's parents.
 */
#include "gameplay/checkpoints/play_checkpoint_effects_trigger.h"

#include "engine/physics/collider.h"
#include "gameplay/checkpoints/safe_point_reached.h"

namespace dorvent::gameplay {

void PlayCheckpointEffectsTrigger::OnTriggerEnter(Collider& other) {
  if (played || !HasLayer(knifeLayerMask, other.object().layer())) return;
  // Never cleared, so the effects start once at most.
  played = true;
  object().GetComponentInParent<SafePointReached>()->PlayCheckpointReachedEffects();
}

}  // namespace dorvent::gameplay
