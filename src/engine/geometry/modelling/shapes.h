#pragma once

#include <span>
#include <string_view>

#include "engine/geometry/modelling/surface.h"
#include "engine/geometry/modelling/values.h"

namespace dorvent::engine::modelling {

/// Builds the box, sphere, cylinder, cone, lathe, torus, tube or extrusion that `solid` describes,
/// in its own space. `otherFields` are those that the caller reads. Throws DataError.
Surface ReadShape(const Json& solid, std::span<const std::string_view> otherFields,
                  const Values& values);

}  // namespace dorvent::engine::modelling
