#pragma once

#include "engine/namespace.h"

namespace dorvent::engine {
class Object;
}

namespace dorvent::gameplay {

/// What flies from a cut or a landing. Each is the index of its pool.
enum class Debris { Juice, Chips, Crumbs, Sparkles, Dust };

/// Gives the object the scene's pool of these effects.
void AddDebrisPool(Object& object);

}  // namespace dorvent::gameplay
