#pragma once

#include "engine/async/callbacks.h"
#include "engine/scene/shared.h"

namespace dorvent::core {

/// Publish and subscribe by the signal's type. Subscribers are called in the order in which they
/// came, and leave when their owner is destroyed.
class SignalBus final {
 public:
  /// `handler` is a method of the owner, or a function; it takes a `const Signal&` or nothing.
  template <class Signal, class T, class Handler>
  static void Subscribe(T* owner, Handler handler) {
    Subscribers<Signal>().Add(owner, handler);
  }

  /// Removes every subscription of that method.
  template <class Signal, class T, class Method>
  static void Unsubscribe(T* owner, Method method) {
    Subscribers<Signal>().RemoveEvery(owner, method);
  }

  template <class Signal>
  static void Fire(const Signal& signal) {
    Subscribers<Signal>().Invoke(signal);
  }

 private:
  template <class Signal>
  struct Channel {
    Callbacks<const Signal&> subscribers;
  };

  template <class Signal>
  static Callbacks<const Signal&>& Subscribers() {
    return Shared<Channel<Signal>>().subscribers;
  }
};

}  // namespace dorvent::core
