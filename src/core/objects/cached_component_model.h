#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

/// A component of some object, looked up once for as long as it exists.
template <class T>
class CachedComponentModel final {
 public:
  Handle<T> Initialize(Object& object, bool addIfNotFound = false) {
    if (!Value) Value = object.GetComponent<T>();
    if (!Value && addIfNotFound) Value = object.Add<T>();
    return Value;
  }

  Handle<T> Value;
};

}  // namespace dorvent::core
