#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace dorvent::engine::modelling {

/// A fixed, well-mixed value in [0, 1) for each cell of a lattice.
float CellValue(int x, int y, int z);

/// Varies smoothly between -1 and 1, with features about one unit across.
float Noise(Vec3 point);

}  // namespace dorvent::engine::modelling
