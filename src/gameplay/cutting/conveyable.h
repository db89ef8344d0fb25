#pragma once

#include "engine/scene/object.h"

namespace dorvent::gameplay {

/// Something that a conveyor belt carries.
class IConveyable {
 public:
  virtual Object& GetMyTransform() = 0;

 protected:
  ~IConveyable() = default;
};

}  // namespace dorvent::gameplay
