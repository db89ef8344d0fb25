/*
 * Binds the knife's jump and collision callbacks to sound groups on creation; a mover or checker
 * that isn't found leaves its sounds unbound.
 */
#include "gameplay/knife/knife_sound.h"

#include "gameplay/knife/knife_collision_checker.h"
#include "gameplay/knife/knife_mover.h"

namespace dorvent::gameplay {

void KnifeSound::OnCreate() {
  if (const auto mover = object().GetComponentInParent<KnifeMover>()) {
    // The handler ignores the event's flag, so jumps from rest and in mid-air sound alike.
    mover->OnKnifeJump.Add(this, &KnifeSound::PlayOnSwoosh);
  }
  if (const auto collisionChecker = object().GetComponentInParent<KnifeCollisionChecker>()) {
    collisionChecker->OnKnifeKnockBack.Add(this, &KnifeSound::PlayOnKnockBack);
    collisionChecker->OnKnifeDied.Add(this, &KnifeSound::PlayOnDie);
    collisionChecker->OnSafeSpotStab.Add(this, &KnifeSound::PlayOnHitGround);
  }
}

}  // namespace dorvent::gameplay
