/*
 * Searches and changes the objects beneath a parent. Activating and destroying go through
 * ForEachChild and its copy of the direct children, while the tag search and the layer change walk
 * the live list and recurse.
 */
#include "core/objects/hierarchy.h"

#include <bit>

namespace dorvent::core {
namespace {

/// Callbacks may change the children while they are visited.
template <class Visit>
void ForEachChild(const Object& parent, Visit visit) {
  const std::vector<Handle<Object>> children(parent.children().begin(), parent.children().end());
  for (const Handle<Object>& child : children) {
    // A child that an earlier visit destroyed reads as null here and is skipped.
    if (child) visit(*child);
  }
}

}  // namespace

std::vector<Object*> ChildrenWithTag(const Object& parent, std::string_view tag, bool recursive) {
  std::vector<Object*> tagged;
  for (Object* child : parent.children()) {
    if (child->HasTag(tag)) tagged.push_back(child);
    if (!recursive) continue;
    const std::vector<Object*> deeper = ChildrenWithTag(*child, tag, true);
    tagged.insert(tagged.end(), deeper.begin(), deeper.end());
  }
  return tagged;
}

void SetChildrenActive(Object& parent, bool active) {
  ForEachChild(parent, [active](Object& child) { child.SetActive(active); });
}

void Transforms::DestroyChildren(Object& parent) {
  ForEachChild(parent, [](Object& child) { child.Destroy(); });
}

void Transforms::DestroyChildrenImmediate(Object& parent) {
  ForEachChild(parent, [](Object& child) { child.DestroyNow(); });
}

void GameObjects::SetLayerRecursive(Object& root, int layer) {
  root.SetLayer(layer);
  for (Object* child : root.children())
    SetLayerRecursive(*child, layer);
}

bool ExtensionMethods::IsInMask(int layer, LayerMask mask) {
  // Keeping the low five bits tests layer 33 as 1.
  return HasLayer(mask, layer & 31);
}

int ExtensionMethods::GetSelectedLayer(LayerMask mask) {
  // The bit width is one more than the highest set bit: 0b10100 gives 5, so layer 4, and an empty
  // mask gives 0, so -1.
  return static_cast<int>(std::bit_width(mask)) - 1;
}

}  // namespace dorvent::core
