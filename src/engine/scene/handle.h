#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/namespace.h"

namespace dorvent::engine {

/// Thrown when something that is unset, absent or destroyed is used.
class MissingReference final : public std::logic_error {
 public:
  explicit MissingReference(const std::type_info& type);
};

/// Tells whether a Tracked thing still lives, without keeping it alive.
class Lifetime final {
 public:
  /// Watches nothing, and so is not alive.
  Lifetime() = default;
  Lifetime(const Lifetime& other);
  Lifetime& operator=(const Lifetime& other);
  ~Lifetime();

  bool alive() const { return state_ && state_->alive; }
  /// Whether it was ever given something to watch.
  bool watching() const { return state_ != nullptr; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;

  struct State {
    int watchers = 1;
    bool alive = true;
  };

  State* state_ = nullptr;  ///< Shared by counting; the last watcher frees it.
};

/// Base of whatever a Handle can point to or a callback can belong to.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const Lifetime& lifetime() const { return lifetime_; }
  bool alive() const { return lifetime_.alive(); }

 protected:
  /// Makes every handle read as null, ahead of the destructor.
  void EndLifetime() { lifetime_.state_->alive = false; }

 private:
  Lifetime lifetime_;
};

/// The lifetime of a Tracked thing, also when it is only known by one of its interfaces.
template <class T>
const Lifetime& LifetimeOf(const T& target) {
  if constexpr (std::derived_from<T, Tracked>) {
    return target.lifetime();
  } else {
    return dynamic_cast<const Tracked&>(target).lifetime();
  }
}

/// A pointer that reads as null once its target is destroyed, and throws MissingReference when it
/// is used while null. T may be an interface, or only declared where the handle is a field.
template <class T>
class Handle final {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), lifetime_(target ? LifetimeOf(*target) : Lifetime()) {}
  Handle(T& target) : Handle(&target) {}

  template <class U>
    requires(!std::same_as<U, T> && std::is_convertible_v<U*, T*>)
  Handle(const Handle<U>& other) : target_(other.get()), lifetime_(other.lifetime()) {}

  T* get() const { return lifetime_.alive() ? target_ : nullptr; }
  const Lifetime& lifetime() const { return lifetime_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }

  T& operator*() const {
    if (!get()) throw MissingReference(typeid(Handle));
    return *target_;
  }

  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace dorvent::engine
