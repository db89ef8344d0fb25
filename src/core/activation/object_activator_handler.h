#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace dorvent::core {

/// Switches on each IActivatable that its object's box trigger touches, and off when that leaves.
/// With the cut-percentage progression the box starts out over the whole course, so that every
/// target is counted, and shrinks to its own depth.
class ObjectActivatorHandler final : public Component, public ContactListener {
 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Routine ShrinkFromWholeCourse();
};

}  // namespace dorvent::core
