#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/callbacks.h"
#include "engine/math/math.h"

namespace dorvent::engine {
class Object;
}

namespace dorvent::core {

class ABTest;
class GameEventListeners;
class ITargetable;

using BoolAction = std::function<void(bool)>;

/// A channel that outlives every scene. A raise reaches, in this order and before it returns: the
/// enabled scene listeners (see Listen), last registered first; the code callback; the chained
/// event. Only those who listen for the raised kind of payload hear it.
class GameEvent final {
 public:
  GameEvent() = default;
  GameEvent(const GameEvent&) = delete;
  GameEvent& operator=(const GameEvent&) = delete;

  void RaiseEmpty();
  void RaiseInt(int value);
  void RaiseFloat(float value);
  void RaiseString(const std::string& value);
  void RaiseBool(bool value);
  void RaiseVector3(Vec3 position);
  void RaiseIntVector3(int value, Vec3 position);
  void RaiseTransform(Object& value);
  void RaiseITargetable(ITargetable& target);
  void RaiseGameObjectFloat(Object& object, float respawnDelay);
  /// Has no code callback.
  void RaiseActionBool(const BoolAction& method);
  /// Does not raise the chained event.
  void RaiseABTest(ABTest& test);

  void RegisterListener(GameEventListeners& listener);
  void UnregisterListener(GameEventListeners& listener);

  Callbacks<> OnRaiseEmpty;
  Callbacks<int> OnRaiseInt;
  Callbacks<float> OnRaiseFloat;
  Callbacks<const std::string&> OnRaiseString;
  Callbacks<bool> OnRaiseBool;
  Callbacks<Vec3> OnRaiseVector3;
  Callbacks<int, Vec3> OnRaiseIntVector3;
  Callbacks<Object&> OnRaiseTransform;
  Callbacks<ITargetable&> OnITargetableRaise;
  Callbacks<Object&, float> OnSomeoneDied;
  Callbacks<ABTest&> OnRaiseABTest;

  /// Raised, always empty, after this one. Chains must not form a cycle.
  GameEvent* DefaultGameEventTOCall = nullptr;

 private:
  bool IsRegistered(const GameEventListeners* listener) const;
  template <class Deliver>
  void TellListeners(Deliver deliver);
  void RaiseChained();

  std::vector<Handle<GameEventListeners>> listeners;
};

}  // namespace dorvent::core
