#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace dorvent::core {

/// The direct children with that tag or, with `recursive`, all such descendants, depth first.
std::vector<Object*> ChildrenWithTag(const Object& parent, std::string_view tag, bool recursive);

/// On the first direct child with that tag.
template <class T>
Handle<T> FindComponentInChildWithTag(const Object& parent, std::string_view tag) {
  const std::vector<Object*> tagged = ChildrenWithTag(parent, tag, false);
  return tagged.empty() ? nullptr : tagged.front()->GetComponent<T>();
}

/// With a null entry for each tagged child that has no T.
template <class T>
std::vector<Handle<T>> FindComponentsInChildrenWithTag(const Object& parent, std::string_view tag,
                                                       bool recursive) {
  std::vector<Handle<T>> found;
  for (const Object* child : ChildrenWithTag(parent, tag, recursive)) {
    found.push_back(child->GetComponent<T>());
  }
  return found;
}

template <class T>
void AddComponentsInChildren(std::vector<Handle<T>>& list, const Object& root, Inactive inactive) {
  const std::vector<Handle<T>> found = root.GetComponentsInChildren<T>(inactive);
  list.insert(list.end(), found.begin(), found.end());
}

void SetChildrenActive(Object& parent, bool active);
/// At the end of the frame.
void DestroyChildren(Object& parent);
void DestroyChildrenImmediate(Object& parent);

void SetLayerRecursive(Object& root, int layer);
/// Layers wrap round at 32.
bool IsInMask(int layer, LayerMask mask);
/// The highest layer in the mask, or -1.
int GetSelectedLayer(LayerMask mask);

}  // namespace dorvent::core
