#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace dorvent::engine {
class ParticleSystem;
}

namespace dorvent::core {

// World bounds of what an object and its active children show, particles aside.

inline namespace GameObjects {

/// Nothing if they show nothing.
std::optional<Bounds> CalculateBounds(const Object& object);

}  // namespace GameObjects

inline namespace Utility {

/// Just the object's position if they show nothing.
Bounds GetMaxBoundsOmniKnowing(const Object& object);

}  // namespace Utility

inline namespace BoundsCalculator {

/// Always with the object's position inside.
Bounds GetMaxBounds(const Object& object);

}  // namespace BoundsCalculator

inline namespace ParticleSystems {

/// For the system and all those beneath it.
void ToggleEmissionRecursive(ParticleSystem& particles, bool enabled);

}  // namespace ParticleSystems

}  // namespace dorvent::core
