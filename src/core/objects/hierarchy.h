#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace dorvent::core {

/// The direct children with that tag or, with `recursive`, all such descendants, depth first.
std::vector<Object*> ChildrenWithTag(const Object& parent, std::string_view tag, bool recursive);
void SetChildrenActive(Object& parent, bool active);

inline namespace GameObjects {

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

/// Depth first, beginning with the parent itself.
template <class T>
std::vector<Handle<T>> GetComponentsInChildrenRecursive(const Object& parent, Inactive inactive) {
  return parent.GetComponentsInChildren<T>(inactive);
}

template <class T>
Handle<T> GetComponentInChildrenRecursive(const Object& parent, Inactive inactive) {
  return parent.GetComponentInChildren<T>(inactive);
}

void SetLayerRecursive(Object& root, int layer);

}  // namespace GameObjects

inline namespace Collections {

template <class T>
void AddComponentsInChildren(std::vector<Handle<T>>& list, const Object& root, Inactive inactive) {
  const std::vector<Handle<T>> found = root.GetComponentsInChildren<T>(inactive);
  list.insert(list.end(), found.begin(), found.end());
}

}  // namespace Collections

inline namespace Transforms {

/// At the end of the frame.
void DestroyChildren(Object& parent);
void DestroyChildrenImmediate(Object& parent);

}  // namespace Transforms

inline namespace ExtensionMethods {

/// Layers wrap round at 32.
bool IsInMask(int layer, LayerMask mask);
/// The highest layer in the mask, or -1.
int GetSelectedLayer(LayerMask mask);

}  // namespace ExtensionMethods

}  // namespace dorvent::core
