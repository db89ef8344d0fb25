/*
 * Joins its channel on enable and leaves it on disable, and passes empty and int raises through
 * Deliver, which runs them at once or after the delay.
 */
#include "core/events/game_event_listeners.h"

namespace dorvent::core {

void GameEventListeners::OnEnable() {
  Event.RegisterListener(*this);
}

void GameEventListeners::OnDisable() {
  Event.UnregisterListener(*this);
}

void GameEventListeners::RaiseEmpty() {
  Deliver([this] { OnRaiseEmpty.Invoke(); });
}

void GameEventListeners::RaiseInt(int value) {
  Deliver([this, value] { OnRaiseInt.Invoke(value); });
}

void GameEventListeners::Deliver(const Action& actions) {
  if (delay > 0) {
    StartRoutine(DeliverLater(actions));
  } else {
    actions();
  }
}

// The action is taken by value because the routine resumes after the caller's reference has gone;
// the lambdas capture the int by value for the same reason.
Routine GameEventListeners::DeliverLater(Action actions) {
  co_await Seconds(delay);
  actions();
}

GameEventListeners& Listen(Object& object, GameEvent& event) {
  return object.Add<GameEventListeners>(event);
}

}  // namespace dorvent::core
