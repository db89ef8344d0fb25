#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::engine {

/// Turns its object, a rigid part such as an eye, so that its aim axis points at the weighted mean
/// of its sources' positions. `weight` blends between the part's rest rotation (0) and that full
/// aim (1). It poses in the late frame, after whatever moved the sources.
class LookAtConstraint final : public Component {
 public:
  struct Source {
    Handle<Object> object;
    float weight = 1;  ///< Against the other sources; a source that has gone counts for nothing.
  };

  std::vector<Source> sources;
  float weight = 1;         ///< From 0 to 1.
  Vec3 aimAxis = kForward;  ///< In the part's rest space.
  /// Off, the part keeps whatever rotation it is given.
  bool constraintActive = false;

  /// Whichever of them was added first, when a source is added twice.
  void AddSource(Handle<Object> source, float sourceWeight);
  void SetActive(bool active) { constraintActive = active; }

 private:
  void LateUpdate() override;

  bool restTaken_ = false;
  Quat rest_;  ///< The local rotation that it had when it was first turned.
};

}  // namespace dorvent::engine
