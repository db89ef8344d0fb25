#pragma once

#include "engine/geometry/bitmap.h"
#include "engine/geometry/modelling/paint.h"
#include "engine/geometry/modelling/surface.h"

namespace dorvent::engine::modelling {

/// The picture of one patch of skin, at about `detail` texels to the unit.
Bitmap BakeSkin(const Patch& patch, const Paint& paint, float detail);

/// The picture of the face that the plane X = 0 of the model cuts from a placed solid, filling its
/// bounding rectangle as the slicer expects. A solid off that plane is cut through its own middle.
Bitmap BakeInside(const Mesh& solid, const Mat4& placement, const Paint& paint, float detail);

}  // namespace dorvent::engine::modelling
