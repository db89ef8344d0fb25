#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

/// Trails another object.
class FollowMe final : public Component {
 public:
  Handle<Object> objectToFollow;
  /// Factors on the followed position. A y of 0 keeps this object's height; an x or z of 0 pulls
  /// that coordinate to 0.
  Vec3 folowAxes;
  float smoothFollow = 0;  ///< The share of the lag that is made up in a second.

  void SnapToPlace();
  void StopFollowing() { stop = true; }

 private:
  void LateUpdate() override;

  bool stop = false;
};

}  // namespace dorvent::core
