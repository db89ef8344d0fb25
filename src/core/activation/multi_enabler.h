#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::core {

/// Each time it is enabled, activates some objects one after another.
class MultiEnabler final : public Component {
 public:
  struct EnableableGO {
    Handle<Object> object;
    float delay = 0;  ///< Seconds after the one before.
  };

  std::vector<EnableableGO> gameObjectsToEnableList;
  bool deactivateObjsAtStart = true;
  bool deactivateObjsWhenDeactivated = true;

  void DeactivateAllObjects();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Routine _EnableGOsCoroutine();

  TaskHandle _EnableGOsCoroutineInstance;
};

}  // namespace dorvent::core
