#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

namespace dorvent::bonus {

/// Whether an object's layer is one of a mask's.
struct LayerMaskUtil final {
  static bool IsIn(LayerMask mask, int layer) { return HasLayer(mask, layer); }
  static bool IsIn(const Collider& collider, LayerMask mask) {
    return IsIn(mask, collider.object().layer());
  }
  static bool IsIn(LayerMask mask, const Collider& collider) { return IsIn(collider, mask); }
};

}  // namespace dorvent::bonus
