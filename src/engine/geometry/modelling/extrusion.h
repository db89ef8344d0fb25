#pragma once

#include "engine/geometry/modelling/surface.h"
#include "engine/geometry/modelling/values.h"

namespace dorvent::engine::modelling {

/// An outline with holes, given depth and a bevel, and perhaps ground to a cutting edge.
Surface ReadExtrusion(const Json& solid, const Values& values);

}  // namespace dorvent::engine::modelling
