#pragma once

#include "engine/scene/object.h"

namespace dorvent::gameplay {

struct WorldHolder;

inline constexpr float kIslandRadius = 5.5f;

/// Gives `island` a round piece of the world in small, on a pedestal of that height. Its origin is
/// the middle of its ground, and the front (-Z) is left free. Each `arrangement` sets the props out
/// a little differently.
void AddIsland(Object& island, const WorldHolder& world, float pedestal, int arrangement = 0);

}  // namespace dorvent::gameplay
