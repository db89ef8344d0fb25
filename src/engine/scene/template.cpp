#include "engine/scene/template.h"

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
    requests_.push_back({owner.lifetime(), CurrentScene(), std::move(work)});
  }

 private:
  struct Request {
    Lifetime owner;
    Handle<Scene> scene;
    Action work;
  };

  void BeginFrame() override {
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
      if (!recipe) throw MissingReference(typeid(Template));
      recipe.build(root);
    } catch (...) {
      root.DestroyNow();
      throw;
    }
  });
  return root;
}

/// Builds the recipe under an inactive holder, which takes it along when it is destroyed.
class Prototype final {
 public:
  Prototype() : holder_(NewObject("Prototype").SetActive(false)) {}
  ~Prototype() { holder_.DestroyNow(); }

  const Object& Of(const Template& recipe) { return Build(recipe, holder_.AddChild(recipe.name)); }

 private:
  Object& holder_;
};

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
    CopyInto(*child, copy.AddChild(child->name()));
  }
}

}  // namespace

void Assemble(const Action& build) {
  Shared<World>().Assemble(build);
}

Object& Instantiate(const Template& recipe, Object* parent) {
  return Build(recipe, NewClone(recipe.name, parent));
}

Object& Instantiate(const Template& recipe, const Placement& placement) {
  Object& root = NewClone(recipe.name, placement.parent.get());
  return Build(recipe, root.SetPosition(placement.position).SetRotation(placement.rotation));
}

void Inspect(const Template& recipe, const std::function<void(const Object&)>& look) {
  Prototype prototype;
  look(prototype.Of(recipe));
}

Object& CopyLook(const Object& original, Object* parent) {
  if (parent && parent->IsUnder(original)) {
    return CopyLook(original).SetParent(parent, Object::Keep::LocalPose);
  }
  Object& copy = NewClone(original.name(), parent);
  Assemble([&] { CopyInto(original, copy); });
  return copy;
}

void InstantiateAsync(const Owner& owner, Template recipe, Placement placement,
                      std::function<void(Handle<Object>)> done) {
  Shared<TemplateLoader>().Queue(owner, [=] {
    done(NullOnFailure(recipe, [&]() -> Object& { return Instantiate(recipe, placement); }));
  });
}

void InspectAsync(const Owner& owner, Template recipe, std::function<void(const Object*)> done) {
  Shared<TemplateLoader>().Queue(owner, [=] {
    Prototype prototype;
    done(NullOnFailure(recipe, [&]() -> const Object& { return prototype.Of(recipe); }));
  });
}

}  // namespace dorvent::engine
