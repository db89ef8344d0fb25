#pragma once

#include "engine/scene/handle.h"

namespace dorvent::engine {

/// Per-run state that takes part in every frame, from the moment that Shared first makes it. Each
/// hook runs after the components' callbacks of that phase.
class System : public Tracked {
 public:
  /// Within a phase, systems run by ascending order.
  explicit System(int order = 0) : order_(order) {}

  int order() const { return order_; }

  /// Before input and physics: the place to deliver what arrived from outside.
  virtual void BeginFrame() {}
  virtual void PhysicsStep() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  /// After destruction and scene loads.
  virtual void EndFrame() {}
  virtual void OnPause(bool /*paused*/) {}
  /// After the components were told, and before the scenes are unloaded.
  virtual void OnQuit() {}

 private:
  int order_;
};

}  // namespace dorvent::engine
