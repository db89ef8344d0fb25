/*
 * Each enabling starts a routine that waits out the delays in turn: delays of 1 and 2 switch
 * objects on after 1 and 3 seconds. Disabling stops it midway.
 */
#include "core/activation/multi_enabler.h"

namespace dorvent::core {

void MultiEnabler::DeactivateAllObjects() {
  for (const EnableableGO& entry : gameObjectsToEnableList) {
    if (entry.object) entry.object->SetActive(false);
  }
}

void MultiEnabler::OnEnable() {
  _EnableGOsCoroutineInstance = StartRoutine(_EnableGOsCoroutine());
}

void MultiEnabler::OnStart() {
  if (deactivateObjsAtStart) DeactivateAllObjects();
}

void MultiEnabler::OnDisable() {
  _EnableGOsCoroutineInstance.Stop();
  if (deactivateObjsWhenDeactivated) DeactivateAllObjects();
}

Routine MultiEnabler::_EnableGOsCoroutine() {
  // Walks a copy, so the list may change during the waits.
  for (const EnableableGO& entry : std::vector(gameObjectsToEnableList)) {
    co_await Seconds(entry.delay);
    if (entry.object) entry.object->SetActive(true);
  }
}

}  // namespace dorvent::core
