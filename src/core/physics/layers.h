#pragma once

#include "engine/namespace.h"
#include "engine/physics/layer_mask.h"

/// The game's object layers, for Object::SetLayer and MaskOf.
namespace dorvent::core::layer {

inline constexpr int kDefault = 0;
inline constexpr int kKnife = 1;
inline constexpr int kKnifeHandle = 2;
inline constexpr int kSafeSpot = 3;
/// Sliceable targets.
inline constexpr int kTarget = 4;
/// The halves of cut targets. They meet only kDefault and kSafeSpot.
inline constexpr int kPieces = 5;
/// Triggers that wait for the knife, and meet nothing else.
inline constexpr int kSensor = 6;
/// Triggers that feel for the ground. They meet only kDefault and kSafeSpot.
inline constexpr int kGroundProbe = 7;

inline constexpr LayerMask kWholeKnife = MaskOf(kKnife, kKnifeHandle);

}  // namespace dorvent::core::layer
