/*
 * Makes objects from recipes or from other objects, filling each inside Assemble so that callbacks
 * wait until the whole is wired. Recipes go through Build, which destroys the root if one throws;
 * CopyLook and Clone walk an existing subtree instead. The asynchronous forms queue the same work
 * in TemplateLoader, which runs it at a later BeginFrame.
 */
#include "engine/scene/template.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/clone_map.h"
#include "engine/scene/component.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace dorvent::engine {
namespace {

/// Runs the asynchronous requests, each in the scene that made it.
class TemplateLoader final : public System {
 public:
  void Queue(const Owner& owner, Action work) {
    // The scene is noted now, as another may be current when the request runs.
    requests_.push_back({owner.lifetime(), CurrentScene(), std::move(work)});
  }

 private:
  struct Request {
    Lifetime owner;
    Handle<Scene> scene;
    Action work;
  };

  void BeginFrame() override {
    // Requests made by the work below land in a fresh list and wait for the next frame.
    for (const Request& request : std::exchange(requests_, {})) {
      if (!request.owner.alive()) continue;
      const SceneScope scope(request.scene.get());
      Guarded(request.work);
    }
  }

  std::vector<Request> requests_;
};

Object& NewClone(const std::string& name, Object* parent) {
  return parent ? parent->AddChild(name + "(Clone)") : NewObject(name + "(Clone)");
}

Object& Build(const Template& recipe, Object& root) {
  Assemble([&] {
    try {
      // Thrown inside the try, so an empty recipe leaves no root behind either.
      if (!recipe) throw MissingReference(typeid(Template));
      recipe.build(root);
    } catch (...) {
      // This must happen before Assemble releases the held components, or parts of a failed recipe
      // would come to life.
      root.DestroyNow();
      throw;
    }
  });
  return root;
}

/// Builds the recipe under an inactive holder, which takes it along when it is destroyed.
class Prototype final {
 public:
  // The holder is inactive before it gets a child, and World::Create passes a parent's active_ on
  // to its children, so what is built here starts inactive.
  Prototype() : holder_(NewObject("Prototype").SetActive(false)) {}
  ~Prototype() { holder_.DestroyNow(); }

  const Object& Of(const Template& recipe) { return Build(recipe, holder_.AddChild(recipe.name)); }

 private:
  Object& holder_;
};

// Only `make` runs inside the try. Callers hand the result to `done` outside it, so an exception
// from `done` is not logged as a failed load.
template <class Function>
auto* NullOnFailure(const Template& recipe, Function make) {
  try {
    return &make();
  } catch (const std::exception& failure) {
    LogError("Could not load {}: {}", recipe.name, failure.what());
    return decltype(&make()){};
  }
}

void CopyInto(const Object& original, Object& copy) {
  copy.SetLayer(original.layer()).SetActive(original.activeSelf());
  copy.SetLocalPosition(original.localPosition())
      .SetLocalRotation(original.localRotation())
      .SetLocalScale(original.localScale());
  for (const auto& component : original.components()) {
    component->CopyLookTo(copy);
  }
  for (const Object* child : original.children()) {
    // Only the root's name gets "(Clone)"; children keep theirs.
    CopyInto(*child, copy.AddChild(child->name()));
  }
}

using ClonedPairs = std::vector<std::pair<const Component*, Component*>>;

// The first pass of Clone: it copies the subtree depth first and records which copy belongs to
// which original. References are left alone, as they may point at parts that are not copied yet.
void CloneInto(const Object& original, Object& copy, CloneMap& clones, ClonedPairs& pairs) {
  clones.Add(original, copy);
  copy.SetLayer(original.layer()).SetActive(original.activeSelf()).SetTag(original.tag());
  copy.SetLocalPosition(original.localPosition())
      .SetLocalRotation(original.localRotation())
      .SetLocalScale(original.localScale());
  for (const auto& component : original.components()) {
    // If the copy has two components and CloneTo adds a helper and then the component itself,
    // entries 2 and 3 are searched and entry 3 is paired with the original.
    const std::size_t before = copy.components().size();
    component->CloneTo(copy);
    // A component may bring others along; its copy is the new one of its own type.
    const auto added = copy.components().subspan(before);
    const Component& from = *component;
    for (const auto& made : added) {
      const Component& to = *made;
      if (typeid(to) != typeid(from)) continue;
      clones.Add(*component, *made);
      pairs.emplace_back(component.get(), made.get());
      break;
    }
  }
  for (const Object* child : original.children()) {
    CloneInto(*child, copy.AddChild(child->name()), clones, pairs);
  }
}

}  // namespace

Object* CloneMap::CopyOf(Object* original) const {
  const auto found = objects_.find(original);
  // What lies outside the cloned subtree is not in the map and comes back unchanged, as does null.
  return found == objects_.end() ? original : found->second;
}

Component* CloneMap::CopyOf(Component* original) const {
  const auto found = components_.find(original);
  return found == components_.end() ? original : found->second;
}

void Assemble(const Action& build) {
  Shared<World>().Assemble(build);
}

Object& Instantiate(const Template& recipe, Object* parent) {
  return Build(recipe, NewClone(recipe.name, parent));
}

Object& Instantiate(const Template& recipe, const Placement& placement) {
  Object& root = NewClone(recipe.name, placement.parent.get());
  // The pose is set before the recipe runs, so the recipe already finds the root in its place.
  return Build(recipe, root.SetPosition(placement.position).SetRotation(placement.rotation));
}

void Inspect(const Template& recipe, const std::function<void(const Object&)>& look) {
  // Destroyed on return, even if the recipe or `look` throws, so `look` must not keep the object.
  Prototype prototype;
  look(prototype.Of(recipe));
}

Object& CopyLook(const Object& original, Object* parent) {
  // With a parent inside the original, the copy would join the subtree being walked and the walk
  // would run on into it. So it is made without a parent and moved afterwards.
  if (parent && parent->IsUnder(original)) {
    return CopyLook(original).SetParent(parent, Object::Keep::LocalPose);
  }
  Object& copy = NewClone(original.name(), parent);
  Assemble([&] { CopyInto(original, copy); });
  return copy;
}

Object& Clone(const Object& original, Object* parent) {
  if (parent && parent->IsUnder(original)) {
    // As in CopyLook, but the inner call ends its own assembly, so unless an outer one is open the
    // copy is already alive when it is moved.
    return Clone(original).SetParent(parent, Object::Keep::LocalPose);
  }
  Object& copy = NewClone(original.name(), parent);
  Assemble([&] {
    CloneMap clones;
    ClonedPairs pairs;
    CloneInto(original, copy, clones, pairs);
    // The second pass needs the complete map, since a component may refer to one that was cloned
    // after it.
    for (const auto& [from, made] : pairs) {
      made->RemapReferences(clones);
    }
  });
  return copy;
}

void InstantiateAsync(const Owner& owner, Template recipe, Placement placement,
                      std::function<void(Handle<Object>)> done) {
  // Everything is captured by value, because the arguments are gone by the time the request runs.
  Shared<TemplateLoader>().Queue(owner, [=] {
    done(NullOnFailure(recipe, [&]() -> Object& { return Instantiate(recipe, placement); }));
  });
}

void InspectAsync(const Owner& owner, Template recipe, std::function<void(const Object*)> done) {
  Shared<TemplateLoader>().Queue(owner, [=] {
    // Declared outside NullOnFailure, so that the object still exists while `done` looks at it.
    Prototype prototype;
    done(NullOnFailure(recipe, [&]() -> const Object& { return prototype.Of(recipe); }));
  });
}

}  // namespace dorvent::engine
