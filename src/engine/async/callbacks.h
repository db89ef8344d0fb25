#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/handle.h"

namespace dorvent::engine {

/// Names one subscription of a callback list. 0 is none.
using SubscriptionId = std::uint64_t;

/// Whom a subscription belongs to: a component, an object or a scene, or a handle to one.
class Owner final {
 public:
  Owner(const Tracked& owner) : lifetime_(owner.lifetime()) {}
  template <std::derived_from<Tracked> T>
  Owner(const T* owner) : lifetime_(owner->lifetime()) {}
  template <class T>
  Owner(const Handle<T>& owner) : lifetime_(LifetimeOf(*owner)) {}

  const Lifetime& lifetime() const { return lifetime_; }

 private:
  Lifetime lifetime_;
};

/// What every callback list does, whatever it carries.
class CallbackList {
 public:
  void Remove(SubscriptionId id);
  void RemoveAllOf(const Owner& owner);
  void Clear();
  bool empty() const;

 protected:
  /// The bytes of a pointer to a method, which is what identifies a subscriber beside its owner.
  struct MethodKey {
    std::uintptr_t words[2] = {};
    bool operator==(const MethodKey&) const = default;
  };

  /// Receives the address of the tuple of arguments, so that delivery need not be a template.
  using Receiver = std::function<void(const void* arguments)>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(MethodKey));
    MethodKey key;
    std::memcpy(key.words, &method, sizeof(Method));
    return key;
  }

  template <class T>
  static auto& TargetOf(T& owner) {
    if constexpr (requires { *owner; }) {
      return *owner;
    } else {
      return owner;
    }
  }

  SubscriptionId Append(const Lifetime& owner, MethodKey key, Receiver receiver);
  void RemoveLast(const Lifetime& owner, MethodKey key);
  void RemoveEach(const Lifetime& owner, MethodKey key);
  void Deliver(const void* arguments) const;

 private:
  struct Entry;

  template <class Predicate>
  void RemoveWhere(Predicate predicate);

  std::vector<std::shared_ptr<Entry>> entries_;
  SubscriptionId lastId_ = 0;
};

/// Subscribers that are called in the order in which they were added. The same one may be added
/// twice. One that is removed, or whose owner is destroyed, is not called again, not even by a
/// delivery under way; one added during a delivery waits for the next. A subscriber may take no
/// arguments instead of the list's.
///
///   mover.OnKnifeJump.Add(this, &KnifeSound::PlayOnSwoosh);
///   coins.MyValueChanged.Add(label, [&label](int value) { label.Show(value); });
template <class... Args>
class Callbacks final : public CallbackList {
 public:
  /// Calls a method of the owner, which is a pointer, a reference or a handle.
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  SubscriptionId Add(T&& owner, Method method) {
    auto* target = &TargetOf(owner);
    return Append(LifetimeOf(*target), KeyOf(method),
                  [target, method](const void* arguments) { Apply(arguments, method, target); });
  }

  /// Calls a function for as long as the owner lives.
  template <class Function>
    requires(!std::is_member_function_pointer_v<Function>)
  SubscriptionId Add(const Owner& owner, Function function) {
    return Append(owner.lifetime(), {}, Wrap(std::move(function)));
  }

  /// Calls a function until it is removed. Whatever it refers to must outlive the list.
  template <class Function>
  SubscriptionId Add(Function function) {
    return Append({}, {}, Wrap(std::move(function)));
  }

  using CallbackList::Remove;

  /// Removes one subscription of that method, the latest.
  template <class T, class Method>
  void Remove(T&& owner, Method method) {
    RemoveLast(LifetimeOf(TargetOf(owner)), KeyOf(method));
  }

  /// Removes every subscription of that method.
  template <class T, class Method>
  void RemoveEvery(T&& owner, Method method) {
    RemoveEach(LifetimeOf(TargetOf(owner)), KeyOf(method));
  }

  void Invoke(Args... args) const {
    const Arguments arguments{args...};
    Deliver(&arguments);
  }

 private:
  using Arguments = std::tuple<Args&...>;

  template <class Function, class... Bound>
  static void Apply([[maybe_unused]] const void* arguments, Function& function, Bound... bound) {
    if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Function&, Bound..., Args&...>) {
      std::apply([&](Args&... args) { std::invoke(function, bound..., args...); },
                 *static_cast<const Arguments*>(arguments));
    } else {
      std::invoke(function, bound...);
    }
  }

  template <class Function>
  static Receiver Wrap(Function function) {
    return [function = std::move(function)](const void* arguments) mutable {
      Apply(arguments, function);
    };
  }
};

/// A function to call later, such as the continuation of a flow. May be empty.
using Action = std::function<void()>;

}  // namespace dorvent::engine
