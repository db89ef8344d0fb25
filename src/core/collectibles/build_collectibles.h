#pragma once

#include "core/collectibles/collectible_controller.h"

namespace dorvent::core {

/// The game scene's controller with its handler.
CollectibleController& BuildCollectibleController();

/// A spot that can show every look, as a child of a chunk.
CollectibleView& AddCollectibleSpot(Object& chunk, Vec3 localPosition);

}  // namespace dorvent::core
