#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine {
class RigidBody;
}

namespace dorvent::core {

/// Once it has been taken along, hovers around another object.
class RandomFollower final : public Component {
 public:
  Handle<RigidBody> myRigid;
  float followSpeed = 0;
  float offsetMagnitude = 0.2f;

  /// With `offset` it drifts from one spot near the object to another.
  void SetupFollower(Object& followMe, bool offset);
  bool Taken() const { return taken; }
  Object& GetMyTransform() const { return object(); }

 private:
  Routine Follow(bool withOffset);

  Handle<Object> followObject;
  bool taken = false;
};

}  // namespace dorvent::core
