#pragma once

#include "core/physics/layers.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Plays the effects of the checkpoint piece above it when the knife first passes through.
class PlayCheckpointEffectsTrigger final : public Component, public ContactListener {
 public:
  LayerMask knifeLayerMask = core::layer::kWholeKnife;

 private:
  void OnTriggerEnter(Collider& other) override;

  bool played = false;
};

}  // namespace dorvent::gameplay
