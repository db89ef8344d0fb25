#pragma once

#include "core/physics/layers.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class Collider;
}

namespace dorvent::core {

/// Decides what counts as picking something up, and how that feels.
class AbstractCollectibleHandler : public Component {
 public:
  virtual bool IsPickupCollectedWithCollision(const Collider& collider) const = 0;
  virtual void DoHaptics() = 0;
};

class CollectibleHandler final : public AbstractCollectibleHandler {
 public:
  bool IsPickupCollectedWithCollision(const Collider& collider) const override;
  /// A medium impact, whatever the vibration setting says.
  void DoHaptics() override;

  LayerMask knifeLayerMask = layer::kWholeKnife;
};

}  // namespace dorvent::core
