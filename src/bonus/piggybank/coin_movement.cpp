/*
 * Starts an endless routine that raises and lowers the object from its starting position, and each
 * frame moves a follower to a given point.
 */
#include "bonus/piggybank/coin_movement.h"

#include "engine/scene/time.h"

namespace dorvent::bonus {

void CoinMovement::Move() {
  StartRoutine(Float());
}

Routine CoinMovement::Float() {
  const Vec3 start = object().localPosition();
  while (true) {
    float elapsed = 0;
    // The draw sets the pace, not the length: at 1.8 against a loop of 1.6, the curve is left at
    // about 0.89.
    const float duration = random_.Range(movementDurationMin, movementDurationMax);
    while (elapsed < loopDuration) {
      elapsed += Time::Delta();
      const float share = duration > 0 ? elapsed / duration : 1;
      object().SetLocalPosition(start + Vec3(0, maxOffset * movementCurve.Evaluate(share), 0));
      if (followingTransform && FollowingPoint) {
        followingTransform->SetPosition(FollowingPoint->position());
      }
      co_await NextFrame();
    }
    object().SetLocalPosition(start);
    co_await Seconds(loopDuration - elapsed);
  }
}

}  // namespace dorvent::bonus
