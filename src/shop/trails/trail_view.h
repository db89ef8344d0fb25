#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::shop {

/// The trails that a knife can leave, of which at most one is on.
class TrailView final : public Component {
 public:
  struct TrailModel {
    int id = 0;
    Handle<Object> trail;
  };

  /// Switches that one on, and the others off.
  void SetTrailEnabled(int id);

  std::vector<TrailModel> trailModels;

 private:
  /// Starts the trail afresh when the knife has been put somewhere else, which is no flight.
  void LateUpdate() override;

  Vec3 lastPosition_;
};

/// Gives a knife's holder all trails, switched off. They fit every model, as its blade does.
TrailView& AddTrails(Object& knife);
/// For every TrailView on or beneath `root`.
void EnableTrailUnder(const Object& root, int id);

}  // namespace dorvent::shop
