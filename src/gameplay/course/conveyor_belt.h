#pragma once

#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

namespace dorvent::gameplay {

/// Carries every IConveyable that reaches into a box over it.
class ConveyorBelt final : public Component {
 public:
  void STOP() { conveyorBeltStop = true; }
  /// Zero once it has stopped.
  Vec3 velocity() const { return conveyorBeltStop ? Vec3(0) : conveyorDirection * conveyorSpeed; }

  Vec3 conveyorDirection;
  float conveyorSpeed = 0;
  LayerMask layer = kAllLayers;

  /// The box's half extents are the size of what the belt shows times this, plus the offset.
  float overlapBoxCoefficient = 1.3f;
  Vec3 overLapBoxOffset;
  float yOverlapOffsetPosition = 0;

 private:
  void Update() override;

  void FindLoad();

  std::vector<Handle<Object>> activeTransforms;
  bool conveyorBeltStop = false;
};

}  // namespace dorvent::gameplay
