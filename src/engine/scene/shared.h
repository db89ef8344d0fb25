#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/scene/system.h"

namespace dorvent::engine {

class Random;

namespace detail {

std::size_t NewSharedSlot();
void* FindInSlot(std::size_t slot);
void FillSlot(std::size_t slot, std::shared_ptr<void> value, System* system);

template <class T>
std::size_t SlotOf() {
  static const std::size_t slot = NewSharedSlot();
  return slot;
}

}  // namespace detail

/// The run's T if it has been made, else null.
template <class T>
T* FindShared() {
  return static_cast<T*>(detail::FindInSlot(detail::SlotOf<T>()));
}

/// Hands the run its T, for one that needs arguments. Must come before its first use.
template <class T>
T& Provide(std::shared_ptr<T> value) {
  T& provided = *value;
  System* system = nullptr;
  if constexpr (std::derived_from<T, System>) system = &provided;
  detail::FillSlot(detail::SlotOf<T>(), std::move(value), system);
  return provided;
}

/// The run's one T, made at first use. This is the home of whatever outlives a scene. They are
/// destroyed after every scene, last made first.
template <class T>
T& Shared() {
  if (T* existing = FindShared<T>()) return *existing;
  if constexpr (std::default_initializable<T>) {
    return Provide(std::make_shared<T>());
  } else {
    throw MissingReference(typeid(T));
  }
}

/// The seeded generator for every draw that the rules depend on.
Random& Rng();
/// The one for looks and sounds, so that changing an effect never changes a game.
Random& CosmeticRng();

}  // namespace dorvent::engine
