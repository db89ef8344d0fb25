#pragma once

#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// On every piece of a course: says where the next one begins.
class TransformConnectionsHandler final : public Component {
 public:
  Vec3 GetMyTransformConnection() const { return connetion->position(); }

  Handle<Object> connetion;
};

}  // namespace dorvent::gameplay
