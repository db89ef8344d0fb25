#pragma once

#include "engine/scene/component.h"

namespace dorvent::core {

/// Something that only needs to be on while an ObjectActivatorHandler's volume touches it.
class IActivatable {
 public:
  virtual void ActivateMe() = 0;
  virtual void DeactivateMe() = 0;

 protected:
  ~IActivatable() = default;
};

/// Keeps its object's children off until it is reached.
class ActivateDeactivateMe final : public Component, public IActivatable {
 public:
  void ActivateMe() override;
  void DeactivateMe() override;

 private:
  void OnStart() override;

  bool visited = false;
};

}  // namespace dorvent::core
