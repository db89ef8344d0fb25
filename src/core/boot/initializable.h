#pragma once

#include "engine/async/callbacks.h"

namespace dorvent::core {

/// A step of the game scene's start-up chain, implemented by a component.
class IInitializable {
 public:
  virtual ~IInitializable() = default;

  /// Steps run by ascending order; equal ones as they were listed.
  virtual int InitOrder() const = 0;
  /// Must call `onInitialiezd` exactly once, when it is ready, which may be before it returns.
  virtual void OnInitialized(Action onInitialiezd) = 0;
};

}  // namespace dorvent::core
