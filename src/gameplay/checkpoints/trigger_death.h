#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// A volume that kills the knife, once in each of its lives.
class TriggerDeath final : public Component, public ContactListener {
 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace dorvent::gameplay
