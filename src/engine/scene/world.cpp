/*
 * Takes components from Admit through their start and their updates to their destruction.
 * Destruction marks a whole subtree as dying, disables its components, finishes them, and then
 * moves the memory into destroyed_, where it stays until FreeDestroyed. Callbacks may create or
 * destroy things along the way, so pending lists are swapped out before they are walked and their
 * handles are checked again at each entry.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/guard.h"

namespace dorvent::engine {

World::World() = default;
World::~World() = default;

Object& World::Create(std::string name, Object* parent, Scene& scene) {
  // Objects and components share one ascending counter, so objects_ is ordered by creation.
  const std::uint64_t id = ++lastId_;
  Object& object = *(objects_[id] = std::make_unique<Object>(std::move(name), id, scene));
  object.parent_ = parent;
  object.siblings().push_back(&object);
  if (parent) {
    object.active_ = parent->active_;
    // A child made under a dying parent is dying from the start: DestroyNow passes over it, and
    // Bury takes it along with the parent.
    object.dying_ = parent->dying_;
    parent->NotifyChildrenChanged();
  }
  return object;
}

void World::Admit(Component& component) {
  component.id_ = ++lastId_;
  component.dying_ = component.object().dying_;
  component.held_ = assemblyDepth_ > 0;
  if (component.held_) held_.emplace_back(component);
  index_.Add(component);
  // OnAttach runs at once even during an assembly. Assemble calls Refresh again when it releases
  // the component.
  component.OnAttach();
  component.Refresh();
}

void World::Assemble(const Action& build) {
  // The exception is kept until the depth is lowered and the held components are released;
  // otherwise one failed build would hold back every later component.
  std::exception_ptr failure;
  ++assemblyDepth_;
  try {
    build();
  } catch (...) {
    failure = std::current_exception();
  }
  // Only the outermost assembly releases; a nested one just lowers the depth.
  if (--assemblyDepth_ == 0) {
    // All are released first, so that activating one from another's callback works at once.
    const auto assembled = std::exchange(held_, {});
    for (const auto& component : assembled) {
      if (component) component->held_ = false;
    }
    for (const auto& component : assembled) {
      if (component) component->Refresh();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void World::QueueStart(Component& component) {
  newcomers_.emplace_back(component);
}

void World::StartNewcomers() {
  // An OnStart may bring in more newcomers, which are started in this same call.
  while (!newcomers_.empty()) {
    for (const auto& newcomer : std::exchange(newcomers_, {})) {
      Component* component = newcomer.get();
      // The order matters: a component that is not live is skipped without being marked as
      // started, so it can be queued again. One that was queued twice starts once.
      if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
      for (auto& list : updated_) {
        list.push_back(component);
      }
      Guarded(*component, [component] { component->OnStart(); });
    }
  }
}

void World::Run(Phase phase) {
  // The order must match Phase, whose value is the index.
  static constexpr std::array kCallbacks{&Component::PhysicsUpdate, &Component::Update,
                                         &Component::LateUpdate};
  // Must come before the walk, as it appends to the lists in updated_. For the same reason no
  // callback may start newcomers during the walk.
  StartNewcomers();
  const auto callback = kCallbacks[static_cast<std::size_t>(phase)];
  std::erase_if(updated_[static_cast<std::size_t>(phase)], [callback](Component* component) {
    if (component->live_) Guarded(*component, [&] { (component->*callback)(); });
    // A component with idle_ set after its turn leaves this phase's list but stays in the others.
    // The flag is cleared for the next phase.
    return std::exchange(component->idle_, false);
  });
}

template <class Hook, class... Args>
void World::NotifyAll(Hook hook, Args... args) {
  for (const auto& handle : FindAll<Component>()) {
    // Read anew each time, since an earlier callback may have destroyed this component.
    Component* component = handle.get();
    if (component && component->created_) Guarded(*component, [&] { (component->*hook)(args...); });
  }
}

void World::NotifyPause(bool paused) {
  NotifyAll(&Component::OnPause, paused);
}

void World::NotifyFocus(bool focused) {
  NotifyAll(&Component::OnFocus, focused);
}

void World::NotifyQuit() {
  NotifyAll(&Component::OnQuit);
}

void World::DestroyLater(Object& object) {
  doomedObjects_.emplace_back(object);
}

void World::DestroyLater(Component& component) {
  doomedComponents_.emplace_back(component);
}

void World::DestroyNow(std::vector<Object*> roots) {
  // A callback that destroys something already dying therefore does nothing.
  std::erase_if(roots, [](const Object* root) { return root->dying_; });
  std::vector<Component*> components;
  for (Object* root : roots) {
    MarkDying(*root, components);
  }
  for (Component* component : components) {
    component->Refresh();
  }
  for (Component* component : components) {
    component->Finish();
  }
  for (Object* root : roots) {
    // If the roots hold an object and then its own child, burying the first has already buried the
    // second.
    if (!root->alive()) continue;
    // Only the root leaves its siblings. Its descendants stay linked, so Bury can walk children_
    // undisturbed.
    root->Unlink();
    Bury(*root);
  }
}

void World::DestroyNow(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  component.Refresh();
  component.Finish();
  // Finishing runs callbacks, and one of them may have destroyed the whole object, this component
  // included.
  if (!component.alive()) return;
  Retire(component);
  auto& siblings = component.object().components_;
  // Searched only now, because the callbacks above may have shifted the list.
  const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  destroyed_.push_back(std::move(*slot));
  siblings.erase(slot);
  ++component.object().componentsVersion_;
}

void World::MarkDying(Object& object, std::vector<Component*>& components) {
  object.dying_ = true;
  for (const auto& component : object.components_) {
    component->dying_ = true;
    components.push_back(component.get());
  }
  for (Object* child : object.children_) {
    MarkDying(*child, components);
  }
}

void World::Bury(Object& object) {
  for (Object* child : object.children_) {
    Bury(*child);
  }
  for (const auto& component : object.components_) {
    // Only something moved in by a callback of the dying has not had its own callbacks yet.
    component->dying_ = true;
    component->Refresh();
    component->Finish();
    Retire(*component);
  }
  object.dying_ = true;
  object.active_ = false;
  object.EndLifetime();
  // Extracting the node takes the object out of objects_ without freeing it, so callers further up
  // may still touch it.
  destroyed_.push_back(std::move(objects_.extract(object.id()).mapped()));
}

void World::Retire(Component& component) {
  component.StopAllRoutines();
  component.CancelDelayedCalls();
  index_.Remove(component);
  component.EndLifetime();
}

void World::DestroyDoomed() {
  // Destruction callbacks may doom more, so this goes on until both lists stay empty. Something
  // doomed twice reads as null the second time.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    for (const auto& component : std::exchange(doomedComponents_, {})) {
      if (component) DestroyNow(*component);
    }
    for (const auto& object : std::exchange(doomedObjects_, {})) {
      if (object) DestroyNow({object.get()});
    }
  }
}

void World::FreeDestroyed() {
  if (destroyed_.empty()) return;
  // updated_ holds plain pointers, which must go before the memory that they point to.
  for (auto& list : updated_) {
    std::erase_if(list, [](const Component* component) { return !component->alive(); });
  }
  // The list is emptied before its contents are freed, so a destructor that adds to destroyed_
  // finds it intact.
  std::exchange(destroyed_, {});
}

}  // namespace dorvent::engine
