#pragma once

#include <functional>

#include "core/collectibles/collectible_controller.h"

namespace dorvent::core {

/// The game scene's controller with its handler.
CollectibleController& BuildCollectibleController();

/// A spot that can show every look, as a child of a chunk.
CollectibleView& AddCollectibleSpot(Object& chunk, Vec3 localPosition);

/// Builds that look on a spot, as a child of it, instead of its pickup model: for a feature whose
/// pickup is more than a model. It lasts the run; a later call replaces it.
void SetCollectibleLook(CollectibleTypes type, std::function<Object&(Object& spot)> make);

}  // namespace dorvent::core
