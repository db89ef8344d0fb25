#pragma once

#include "engine/geometry/material.h"

namespace dorvent::engine {
class Object;
}

namespace dorvent::core {

/// A sliceable target, as game events carry it.
class ITargetable {
 public:
  virtual ~ITargetable() = default;

  virtual Object& GetMyTarget() = 0;
  /// The knife has cut it. Only the first hit counts.
  virtual void Hit() = 0;
  /// What a cut is capped with. Null leaves that to the knife.
  virtual MaterialPtr GetMat() const = 0;
};

}  // namespace dorvent::core
