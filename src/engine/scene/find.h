#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/shared.h"

namespace dorvent::engine {
namespace detail {

/// `key` is a number that stands for the type which `cast` converts to.
std::vector<void*> FindComponents(std::size_t key, Object::Caster cast, Inactive inactive);

}  // namespace detail

/// Every component of that class or interface in any scene, oldest first: disabled ones and those
/// not created yet too. The cost depends on how many there are, not on the size of the scene.
template <class T>
std::vector<Handle<T>> FindAll(Inactive inactive = Inactive::Skip) {
  return Object::Typed<T>(detail::FindComponents(detail::SlotOf<T*>(), &Object::Cast<T>, inactive));
}

/// The oldest of them, or null.
template <class T>
Handle<T> Find(Inactive inactive = Inactive::Skip) {
  const auto found = detail::FindComponents(detail::SlotOf<T*>(), &Object::Cast<T>, inactive);
  return found.empty() ? nullptr : static_cast<T*>(found.front());
}

/// Like Find, for what must exist: throws MissingReference otherwise.
template <class T>
T& Require(Inactive inactive = Inactive::Skip) {
  return *Find<T>(inactive);
}

// These three scan every object, oldest first.
Handle<Object> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
Handle<Object> FindWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
std::vector<Handle<Object>> FindAllWithTag(std::string_view tag,
                                           Inactive inactive = Inactive::Skip);

}  // namespace dorvent::engine
