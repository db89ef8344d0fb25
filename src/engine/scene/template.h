#pragma once

#include <functional>
#include <string>

#include "engine/async/callbacks.h"
#include "engine/scene/object.h"

namespace dorvent::engine {

/// Runs `build`, and only then the callbacks of the components that it added, in the order in which
/// it added them. Scenes and templates are built this way; use it for anything else that is made
/// at run time and must be wired before it comes to life.
void Assemble(const Action& build);

/// A recipe for an object. Assets that it needs are read when it is first built.
struct Template {
  std::string name;
  std::function<void(Object& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

/// Where a new instance goes, in the world.
struct Placement {
  Vec3 position;
  Quat rotation;
  Handle<Object> parent;
};

/// Makes "<name>(Clone)" at its parent's origin. If the recipe throws, nothing is left behind.
Object& Instantiate(const Template& recipe, Object* parent = nullptr);
Object& Instantiate(const Template& recipe, const Placement& placement);

/// Shows `look` what the recipe builds, without any of it coming to life.
void Inspect(const Template& recipe, const std::function<void(const Object& root)>& look);

/// Makes "<name>(Clone)": the subtree's objects with their names, local poses and active states,
/// and of their components only what they show (see Component::CopyLookTo).
Object& CopyLook(const Object& original, Object* parent = nullptr);

/// Makes "<name>(Clone)": a live copy of the subtree, with the objects as CopyLook makes them and
/// each component as its CloneTo makes it. References between parts of the subtree then point at
/// the copies, references out of it stay as they are (see Component::RemapReferences). The copies
/// come to life only once all of them are wired.
Object& Clone(const Object& original, Object* parent = nullptr);

// The asynchronous forms finish at the start of the next frame, whatever the time scale, unless
// their owner has been destroyed. A failure is logged, and `done` gets null.

void InstantiateAsync(const Owner& owner, Template recipe, Placement placement,
                      std::function<void(Handle<Object> instance)> done);
/// The object is only valid during the call.
void InspectAsync(const Owner& owner, Template recipe,
                  std::function<void(const Object* root)> done);

}  // namespace dorvent::engine
