/*
 * Gathers the visuals of a subtree, depth first, and joins their bounds. Collect tests the active
 * switch of children but not of the object it is given, so an inactive root still yields its own
 * visuals.
 */
#include "engine/render/visual.h"

namespace dorvent::engine {
namespace {

void Collect(const Object& object, std::vector<const Visual*>& found) {
  for (const auto& component : object.components()) {
    const auto* visual = dynamic_cast<const Visual*>(component.get());
    if (visual && visual->enabled()) found.push_back(visual);
  }
  for (const Object* child : object.children()) {
    if (child->activeSelf()) Collect(*child, found);
  }
}

}  // namespace

std::vector<const Visual*> VisualsUnder(const Object& root) {
  std::vector<const Visual*> found;
  Collect(root, found);
  return found;
}

Bounds VisualBounds(const Object& root) {
  Bounds all;
  for (const Visual* visual : VisualsUnder(root)) {
    // Shapeless visuals are passed over, so they have no say in the union.
    if (const Bounds bounds = visual->bounds(); !bounds.empty()) all.Include(bounds);
  }
  return all;
}

}  // namespace dorvent::engine
