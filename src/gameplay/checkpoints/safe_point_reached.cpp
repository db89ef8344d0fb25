/*
 * Reports a landing to the callbacks first and then to the two game events; the celebration
 * objects are switched on by a separate call.
 */
#include "gameplay/checkpoints/safe_point_reached.h"

#include "core/events/game_event.h"

namespace dorvent::gameplay {

void SafePointReached::OnCheckPointReached() {
  OnSafePointReached.Invoke();
  // restartPosition is read only when this event is set.
  if (OnCheckPointReachedEvent) OnCheckPointReachedEvent->RaiseVector3(restartPosition->position());
  if (OnSafePointReachedEvent) OnSafePointReachedEvent->RaiseEmpty();
}

void SafePointReached::PlayCheckpointReachedEffects() {
  for (const Handle<Object>& effect : {arrivalFlag, conffeti, text}) {
    if (effect) effect->SetActive(true);
  }
}

}  // namespace dorvent::gameplay
