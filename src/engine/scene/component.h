#pragma once

#include <cstdint>
#include <vector>

// What nearly every component needs comes with this header.
#include "engine/async/callbacks.h"
#include "engine/async/routine.h"
#include "engine/scene/find.h"
#include "engine/scene/object.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"
#include "platform/log.h"

namespace dorvent::engine {

class CloneMap;

/// Behaviour attached to an object. Its object is not known yet in the constructor.
class Component : public Tracked {
 public:
  Object& object() const { return *object_; }
  /// Greater for components added later.
  std::uint64_t id() const { return id_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between OnEnable and OnDisable.
  bool activeAndEnabled() const { return live_; }

  /// Takes only this component off its object, at the end of the frame.
  void DestroyComponent();
  void DestroyComponentNow();

  /// Runs the routine at once, up to its first wait. It dies when the object is deactivated or
  /// destroyed, but not when this component is disabled. On an inactive object nothing runs.
  TaskHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls back after that much game time, never before the next frame, and also if the object has
  /// been deactivated meanwhile.
  TaskHandle CallAfter(float seconds, Action action);
  void CancelDelayedCalls();

  /// Adds a component that looks as this one does now to a copy of the object. See CopyLook.
  virtual void CopyLookTo(Object& /*copy*/) const {}
  /// Adds a working copy of this component, with its settings, to a copy of the object. See Clone.
  /// Components that do not say how copy only their look.
  virtual void CloneTo(Object& copy) const { CopyLookTo(copy); }
  /// On a copy that CloneTo made, once the whole subtree is copied and before anything of it comes
  /// to life: turns the references that point into the original subtree to their copies.
  virtual void RemapReferences(const CloneMap& /*clones*/) {}

 protected:
  /// Once, when the object is first active, even if this component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update while enabled, after everything made with it has been created.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if it was created.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  // For the engine's own components. These are called at once, also on inactive objects and during
  // assembly, and all but OnAttach must leave the tree and its components as they are.

  /// The object has just become known.
  virtual void OnAttach() {}
  /// This object, or one above it, has a new parent.
  virtual void OnParentChanged() {}
  /// This very object has a new parent. Comes before OnParentChanged.
  virtual void OnReparented(Object::Keep) {}
  /// A direct child was added, removed, reordered, activated or deactivated.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}
  /// After WatchMoves: the world pose has changed since it was last read. Only take note of it.
  virtual void OnMoved() {}
  void WatchMoves();

 private:
  friend class Object;
  friend class World;

  // Components that do not override one of these are dropped from that phase at its first call.
  virtual void PhysicsUpdate() { idle_ = true; }
  virtual void Update() { idle_ = true; }
  virtual void LateUpdate() { idle_ = true; }

  /// Runs whichever callbacks the present state calls for.
  void Refresh();
  void Finish();
  using Tracked::EndLifetime;

  Object* object_ = nullptr;
  std::uint64_t id_ = 0;
  std::vector<TaskHandle> routines_;
  std::vector<TaskHandle> delayedCalls_;
  bool enabled_ = true;
  bool held_ = false;
  bool created_ = false;
  bool creating_ = false;
  bool live_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool idle_ = false;
};

}  // namespace dorvent::engine
