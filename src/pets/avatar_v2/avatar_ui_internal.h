#pragma once

#include "engine/scene/object.h"

// What the files of the second generation's pet screen share.

namespace dorvent::pets::avatar_v2 {

inline void Show(const Handle<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

/// Shows or hides the object that holds the component.
template <class T>
void ShowParent(const Handle<T>& component, bool active) {
  if (!component) return;
  if (Object* parent = component->object().parent()) parent->SetActive(active);
}

}  // namespace dorvent::pets::avatar_v2
