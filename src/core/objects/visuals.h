#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace dorvent::engine {
class ParticleSystem;
}

namespace dorvent::core {

// World bounds of what an object and its active children show, particles aside.

/// Nothing if they show nothing.
std::optional<Bounds> CalculateBounds(const Object& object);
/// Just the object's position if they show nothing.
Bounds GetMaxBoundsOmniKnowing(const Object& object);
/// Always with the object's position inside.
Bounds GetMaxBounds(const Object& object);

/// For the system and all those beneath it.
void ToggleEmissionRecursive(ParticleSystem& particles, bool enabled);

}  // namespace dorvent::core
