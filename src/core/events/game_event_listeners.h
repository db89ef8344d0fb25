#pragma once

#include <string>
#include <tuple>

#include "core/events/game_event.h"
#include "engine/scene/component.h"

namespace dorvent::core {

/// Forwards one channel to the actions bound to it, for as long as it is enabled.
class GameEventListeners final : public Component {
 public:
  explicit GameEventListeners(GameEvent& event) : Event(event) {}

  void RaiseEmpty();
  void RaiseInt(int value);

  /// The list that carries exactly this payload.
  template <class... Args>
  Callbacks<Args...>& ListOf() {
    return std::get<Callbacks<Args...>&>(
        std::tie(OnRaiseEmpty, OnRaiseInt, OnRaiseFloat, OnRaiseString, OnRaiseBool, OnRaiseVector3,
                 OnRaiseIntVector3, OnRaiseTransform, OnRaiseITargetable, OnRaiseGameObjectFloat,
                 OnRaiseActionBool, OnRaiseABTest));
  }

  /// Seconds of game time by which the empty and int kinds are held back. A delivery that is still
  /// waiting is dropped if the object is deactivated.
  float delay = 0.0f;

  Callbacks<> OnRaiseEmpty;
  Callbacks<int> OnRaiseInt;
  Callbacks<float> OnRaiseFloat;
  Callbacks<const std::string&> OnRaiseString;
  Callbacks<bool> OnRaiseBool;
  Callbacks<Vec3> OnRaiseVector3;
  Callbacks<int, Vec3> OnRaiseIntVector3;
  Callbacks<Object&> OnRaiseTransform;
  Callbacks<ITargetable&> OnRaiseITargetable;
  Callbacks<Object&, float> OnRaiseGameObjectFloat;
  Callbacks<const BoolAction&> OnRaiseActionBool;
  Callbacks<ABTest&> OnRaiseABTest;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Deliver(const Action& actions);
  Routine DeliverLater(Action actions);

  GameEvent& Event;
};

/// Makes an object listen to a channel while it is active.
///
///     Listen(hud, Events().OnGameFailed).OnRaiseEmpty.Add(panel, [&panel] { ... });
GameEventListeners& Listen(Object& object, GameEvent& event);

/// Binds a component's method to a channel while the component's object is active. The method's
/// parameters choose the kind of raise that it hears, and must be exactly those of one kind.
///
///     Listen(Events().OnGameSuccess, manager, &GameManager::PlayerLevelControll);
///     Listen(Events().OnGameFailed, screen, &LoseScreen::Show).delay = 0.5f;
template <class T, class Class, class Result, class... Args>
GameEventListeners& Listen(GameEvent& event, T& component, Result (Class::*method)(Args...)) {
  GameEventListeners& listener = Listen(component.object(), event);
  listener.ListOf<Args...>().Add(component, method);
  return listener;
}

}  // namespace dorvent::core
