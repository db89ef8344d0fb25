#pragma once

#include "engine/namespace.h"
#include "engine/physics/layer_mask.h"

/// The game's object layers, for Object::SetLayer and MaskOf.
namespace dorvent::core::layer {

inline constexpr int kDefault = 0;
inline constexpr int kKnife = 1;
inline constexpr int kKnifeHandle = 2;
inline constexpr int kSafeSpot = 3;

inline constexpr LayerMask kWholeKnife = MaskOf(kKnife, kKnifeHandle);

}  // namespace dorvent::core::layer
