#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Forwards the contacts of its object's trigger.
class OnTriggerActions final : public Component, public ContactListener {
 public:
  Callbacks<> OnTriggerEnterAction;
  Callbacks<> OnTriggerExitAction;

 private:
  void OnTriggerEnter(Collider& /*other*/) override { OnTriggerEnterAction.Invoke(); }
  void OnTriggerExit(Collider& /*other*/) override { OnTriggerExitAction.Invoke(); }
};

}  // namespace dorvent::gameplay
