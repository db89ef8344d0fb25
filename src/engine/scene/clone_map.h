#pragma once

#include <concepts>
#include <map>

#include "engine/scene/handle.h"

namespace dorvent::engine {

class Component;
class Object;

/// The copies that one Clone made, by their originals. A reference to something outside the cloned
/// subtree maps to itself.
class CloneMap final {
 public:
  void Add(const Object& original, Object& copy) { objects_[&original] = &copy; }
  void Add(const Component& original, Component& copy) { components_[&original] = &copy; }

  Object* CopyOf(Object* original) const;
  Component* CopyOf(Component* original) const;

  /// Points the handle at the copy of its target when the target was cloned.
  template <class T>
    requires std::derived_from<T, Object> || std::derived_from<T, Component>
  void Remap(Handle<T>& handle) const {
    if (!handle) return;
    if constexpr (std::derived_from<T, Object>) {
      handle = CopyOf(handle.get());
    } else {
      handle = dynamic_cast<T*>(CopyOf(static_cast<Component*>(handle.get())));
    }
  }

 private:
  std::map<const Object*, Object*> objects_;
  std::map<const Component*, Component*> components_;
};

}  // namespace dorvent::engine
