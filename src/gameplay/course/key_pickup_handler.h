#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace dorvent::core {
class GameEvent;
}

namespace dorvent::engine {
class ParticleSystem;
}

namespace dorvent::gameplay {

/// A trigger that gives a key to the knife that touches it.
class KeyPickupHandler final : public Component, public ContactListener {
 public:
  Callbacks<> OnKeyPickedUp;
  /// Optional. Raised with the key, which has left its parent.
  core::GameEvent* OnKeyPickedUpGlobal = nullptr;
  Handle<Object> key;
  /// Must not be beneath this object, which is deactivated.
  Handle<ParticleSystem> keyPickup;

 private:
  void OnTriggerEnter(Collider& other) override;

  bool used = false;
};

}  // namespace dorvent::gameplay
