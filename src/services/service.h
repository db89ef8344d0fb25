#pragma once

#include "engine/scene/find.h"

namespace dorvent::services {

/// Base of the interfaces through which a lower layer calls a higher one. Each is implemented by
/// the feature's own component and found in the scene; absent or inactive means that it is off.
///
///     if (auto pets = Find<PetService>()) pets->CloseFoodCounter(false);
class Service {
 public:
  virtual ~Service() = default;
};

}  // namespace dorvent::services
