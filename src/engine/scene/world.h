#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/async/callbacks.h"
#include "engine/scene/component_index.h"

namespace dorvent::engine {

/// Owns every object of the run and takes their components through their lives. The engine's own
/// business: game code goes through Object, Component and Find.
///
/// What is destroyed reads as null at once but stays in memory until the frame ends, so a callback
/// may destroy the very thing that is calling it.
class World final {
 public:
  enum class Phase { Physics, Update, Late };

  using Objects = std::map<std::uint64_t, std::unique_ptr<Object>>;

  World();
  ~World();

  const Objects& objects() const { return objects_; }
  ComponentIndex& index() { return index_; }

  Object& Create(std::string name, Object* parent, Scene& scene);
  void Admit(Component& component);
  void Assemble(const Action& build);

  void QueueStart(Component& component);
  void StartNewcomers();
  void Run(Phase phase);
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  void DestroyLater(Object& object);
  void DestroyLater(Component& component);
  /// All of them are disabled before any is told that it is destroyed.
  void DestroyNow(std::vector<Object*> roots);
  void DestroyNow(Component& component);
  void DestroyDoomed();
  void FreeDestroyed();

 private:
  template <class Hook, class... Args>
  void NotifyAll(Hook hook, Args... args);
  void MarkDying(Object& object, std::vector<Component*>& components);
  void Bury(Object& object);
  void Retire(Component& component);

  Objects objects_;
  ComponentIndex index_;
  std::uint64_t lastId_ = 0;

  int assemblyDepth_ = 0;
  std::vector<Handle<Component>> held_;
  std::vector<Handle<Component>> newcomers_;
  std::array<std::vector<Component*>, 3> updated_;  ///< By Phase.

  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::vector<std::unique_ptr<Tracked>> destroyed_;
};

}  // namespace dorvent::engine
