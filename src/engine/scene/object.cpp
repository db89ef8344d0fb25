/*
 * Keeps the tree of objects consistent: the lists of children and roots, the scene of each object,
 * and the active flags that follow from the parents. SetActive and SetParent both end in
 * UpdateActive, which settles the flags before it refreshes components. Creation, destruction and
 * the admission of components are handed to the World. Searches pass a Caster through the tree and
 * return untyped addresses.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace dorvent::engine {

Object& NewObject(std::string name) {
  return Shared<World>().Create(std::move(name), nullptr, CurrentScene());
}

Object::Object(std::string name, std::uint64_t id, Scene& scene)
    : name_(std::move(name)), id_(id), scene_(&scene) {}

Object::~Object() = default;

Object& Object::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Object& Object::SetTag(std::string_view tag) {
  tag_ = tag;
  return *this;
}

Object& Object::SetLayer(int layer) {
  if (std::exchange(layer_, layer) == layer) return *this;
  for (const auto& component : components_) {
    component->OnLayerChanged();
  }
  return *this;
}

Object& Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return *this;
  // The parent's components hear of this while activeSelf() is new but active() still has its old
  // value.
  if (parent_) parent_->NotifyChildrenChanged();
  UpdateActive();
  return *this;
}

void Object::UpdateActive() {
  // Every flag is settled before any callback runs, since a callback may change them again.
  std::vector<Component*> affected;
  PropagateActive(affected);
  for (Component* component : affected) {
    component->Refresh();
  }
}

void Object::PropagateActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && (!parent_ || parent_->active_);
  // The walk ends where the flag stays the same, since nothing below can change either. Under an
  // inactive parent, switching activeSelf_ on leaves active_ false and affects no component.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (Object* child : children_) {
    child->PropagateActive(affected);
  }
}

void Object::Destroy() {
  Shared<World>().DestroyLater(*this);
}

void Object::DestroyNow() {
  Shared<World>().DestroyNow({this});
}

void Object::KeepAcrossLoads() {
  // Keeps the world pose and tells the components about the lost parent. For an object that is a
  // root already it does nothing, and Relink alone changes the scene.
  SetParent(nullptr);
  Relink(nullptr, Shared<Scenes>().kept());
}

Object& Object::SetParent(Object* parent, Keep keep) {
  // The same parent changes nothing, not even the place among the siblings.
  if (parent == parent_ || !alive()) return *this;
  if (parent && !parent->alive()) throw MissingReference(typeid(Object));
  // IsUnder also holds for the object itself, so this refuses both itself and its descendants,
  // which would close a loop.
  if (parent && parent->IsUnder(*this)) throw std::logic_error(name_ + " cannot be its own parent");

  // Read before Relink, while the pose still follows from the old parent.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = scale();
  Relink(parent, parent ? *parent->scene_ : *scene_);
  if (keep == Keep::WorldPose) {
    const Vec3 parentScale = parent ? parent->scale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // World scale 6 under a parent of scale 2 gives a local scale of 3. Where the parent's scale
      // is 0, no factor could restore the world scale, so the local one stays.
      if (parentScale[axis] != 0) localScale_[axis] = worldScale[axis] / parentScale[axis];
    }
    SetPosition(worldPosition).SetRotation(worldRotation);
  }
  // Needed even if the setters marked it: the scale was written directly, and with LocalPose
  // nothing else has marked the world pose stale.
  MarkMoved();
  for (const auto& component : components_) {
    component->OnReparented(keep);
  }
  for (Component* component : SubtreeComponents()) {
    component->OnParentChanged();
  }
  UpdateActive();
  return *this;
}

Object& Object::AddChild(std::string name) {
  if (!alive()) throw MissingReference(typeid(Object));
  return Shared<World>().Create(std::move(name), this, *scene_);
}

// The list depends on parent_ and scene_. Unlink must use it while they name the old place, and
// Relink may add to it only once both name the new one.
std::vector<Object*>& Object::siblings() const {
  return parent_ ? parent_->children_ : scene_->roots_;
}

void Object::Relink(Object* parent, Scene& scene) {
  Unlink();
  parent_ = parent;
  MoveToScene(scene);
  siblings().push_back(this);
  if (parent_) parent_->NotifyChildrenChanged();
}

void Object::Unlink() {
  if (std::erase(siblings(), this) > 0 && parent_) parent_->NotifyChildrenChanged();
  parent_ = nullptr;
}

void Object::MoveToScene(Scene& scene) {
  if (std::exchange(scene_, &scene) == &scene) return;
  for (Object* child : children_) {
    child->MoveToScene(scene);
  }
}

void Object::NotifyChildrenChanged() {
  for (const auto& component : components_) {
    component->OnChildrenChanged();
  }
}

Object& Object::child(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range(fmt::format("\"{}\" has no child {}", name_, index));
  }
  return *children_[index];
}

Handle<Object> Object::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  for (Object* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // Siblings may share a name, so a failed match deeper down does not end the search. For
    // "Panel/Title" with two children called Panel, the second is tried if the first has no Title.
    if (slash == std::string_view::npos) return child;
    if (auto found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Handle<Object> Object::FindDescendant(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    if (auto found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

int Object::siblingIndex() const {
  return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

Object& Object::SetSiblingIndex(int index) {
  auto& list = siblings();
  if (std::erase(list, this) == 0) return *this;
  // The object is out of the list by now, so the index counts only the others. In A, B, C, moving
  // A to 1 gives B, A, C, and moving it to 9 gives B, C, A.
  list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
  if (parent_) parent_->NotifyChildrenChanged();
  return *this;
}

Object& Object::SetAsLastSibling() {
  return SetSiblingIndex(static_cast<int>(siblings().size()));
}

void Object::Attach(std::unique_ptr<Component> component) {
  if (!alive()) throw MissingReference(typeid(Object));
  Component& attached = *components_.emplace_back(std::move(component));
  ++componentsVersion_;
  // Set before Admit, so that the World receives a component that knows its object.
  attached.object_ = this;
  Shared<World>().Admit(attached);
}

// The address is already converted to the type behind the cast, so callers may only cast it back
// to that same type.
void* Object::FindOwn(Caster cast) const {
  for (const auto& component : components_) {
    if (void* found = cast(component.get())) return found;
  }
  return nullptr;
}

void* Object::FindInParents(Caster cast) const {
  void* found = FindOwn(cast);
  return found || !parent_ ? found : parent_->FindInParents(cast);
}

void* Object::FindInChildren(Caster cast, Inactive inactive) const {
  if (void* found = FindOwn(cast)) return found;
  for (const Object* child : children_) {
    // Tests activeSelf_ rather than active_, so a search that starts on an inactive object still
    // reaches the children that are not switched off themselves.
    if (inactive == Inactive::Skip && !child->activeSelf_) continue;
    if (void* found = child->FindInChildren(cast, inactive)) return found;
  }
  return nullptr;
}

std::vector<void*> Object::Collect(Caster cast, std::optional<Inactive> below) const {
  std::vector<void*> found;
  const auto visit = [&](const auto& self, const Object& object) -> void {
    for (const auto& component : object.components_) {
      if (void* match = cast(component.get())) found.push_back(match);
    }
    if (!below) return;
    for (const Object* child : object.children_) {
      if (child->activeSelf_ || below == Inactive::Include) self(self, *child);
    }
  };
  visit(visit, *this);
  return found;
}

std::vector<Component*> Object::SubtreeComponents() const {
  std::vector<Component*> components;
  for (void* component : Collect(&Cast<Component>, Inactive::Include)) {
    components.push_back(static_cast<Component*>(component));
  }
  return components;
}

}  // namespace dorvent::engine
