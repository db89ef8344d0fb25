/*
 * Each Raise method hands TellListeners a small lambda that picks the listener's method or list
 * for its payload, then invokes the channel's own callback list and, for all kinds but the A/B
 * test, ends in RaiseChained. The empty and int kinds go through the listener's own methods, which
 * may hold them back. The other kinds invoke the listener's list directly, so its delay has no
 * effect on them. The listener list is the state that registration and raising share, and it may
 * change in the middle of a raise.
 */
#include "core/events/game_event.h"

#include <algorithm>

#include "core/events/game_event_listeners.h"

namespace dorvent::core {

bool GameEvent::IsRegistered(const GameEventListeners* listener) const {
  // Null counts as not registered, so TellListeners can pass on whatever a handle yields without
  // testing it first.
  return listener && std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

void GameEvent::RegisterListener(GameEventListeners& listener) {
  // A second registration is ignored: the listener still hears each raise once and keeps its first
  // place in the order.
  if (!IsRegistered(&listener)) listeners.emplace_back(listener);
}

void GameEvent::UnregisterListener(GameEventListeners& listener) {
  std::erase(listeners, &listener);
}

template <class Deliver>
void GameEvent::TellListeners(Deliver deliver) {
  // Listeners switch each other on and off, so the walk is over a copy.
  const auto snapshot = listeners;
  for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
    // The test is against the live list, not the copy. With A, B and C registered in that order, C
    // hears first; if C switches A off, only B follows. A listener added during the raise is not
    // in the copy and waits for the next one.
    if (IsRegistered(entry->get())) deliver(**entry);
  }
}

void GameEvent::RaiseChained() {
  // The payload is dropped here: RaiseInt(5) reaches the next channel as RaiseEmpty, so that
  // channel's int listeners stay silent. That channel then raises its own chained event, one call
  // deeper.
  if (DefaultGameEventTOCall) DefaultGameEventTOCall->RaiseEmpty();
}

void GameEvent::RaiseEmpty() {
  TellListeners([](GameEventListeners& listener) { listener.RaiseEmpty(); });
  OnRaiseEmpty.Invoke();
  RaiseChained();
}

void GameEvent::RaiseInt(int value) {
  TellListeners([&](GameEventListeners& listener) { listener.RaiseInt(value); });
  OnRaiseInt.Invoke(value);
  RaiseChained();
}

void GameEvent::RaiseFloat(float value) {
  TellListeners([&](GameEventListeners& listener) { listener.OnRaiseFloat.Invoke(value); });
  OnRaiseFloat.Invoke(value);
  RaiseChained();
}

void GameEvent::RaiseString(const std::string& value) {
  TellListeners([&](GameEventListeners& listener) { listener.OnRaiseString.Invoke(value); });
  OnRaiseString.Invoke(value);
  RaiseChained();
}

void GameEvent::RaiseBool(bool value) {
  TellListeners([&](GameEventListeners& listener) { listener.OnRaiseBool.Invoke(value); });
  OnRaiseBool.Invoke(value);
  RaiseChained();
}

void GameEvent::RaiseVector3(Vec3 position) {
  TellListeners([&](GameEventListeners& listener) { listener.OnRaiseVector3.Invoke(position); });
  OnRaiseVector3.Invoke(position);
  RaiseChained();
}

void GameEvent::RaiseIntVector3(int value, Vec3 position) {
  TellListeners(
      [&](GameEventListeners& listener) { listener.OnRaiseIntVector3.Invoke(value, position); });
  OnRaiseIntVector3.Invoke(value, position);
  RaiseChained();
}

void GameEvent::RaiseTransform(Object& value) {
  TellListeners([&](GameEventListeners& listener) { listener.OnRaiseTransform.Invoke(value); });
  OnRaiseTransform.Invoke(value);
  RaiseChained();
}

void GameEvent::RaiseITargetable(ITargetable& target) {
  TellListeners([&](GameEventListeners& listener) { listener.OnRaiseITargetable.Invoke(target); });
  OnITargetableRaise.Invoke(target);
  RaiseChained();
}

void GameEvent::RaiseGameObjectFloat(Object& object, float respawnDelay) {
  TellListeners([&](GameEventListeners& listener) {
    listener.OnRaiseGameObjectFloat.Invoke(object, respawnDelay);
  });
  // The code callback for this payload has a different name from the listener's list, but both
  // receive the same object and delay.
  OnSomeoneDied.Invoke(object, respawnDelay);
  RaiseChained();
}

void GameEvent::RaiseActionBool(const BoolAction& method) {
  TellListeners([&](GameEventListeners& listener) { listener.OnRaiseActionBool.Invoke(method); });
  RaiseChained();
}

void GameEvent::RaiseABTest(ABTest& test) {
  TellListeners([&](GameEventListeners& listener) { listener.OnRaiseABTest.Invoke(test); });
  OnRaiseABTest.Invoke(test);
}

}  // namespace dorvent::core
