#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry/modelling/paint.h"
#include "engine/geometry/modelling/surface.h"
#include "engine/geometry/modelling/values.h"

namespace dorvent::engine::modelling {

/// What a solid is given, or takes from the groups around it.
struct Dress {
  Paint skin;
  std::optional<Paint> wall;  ///< In place of the skin, everywhere but on flat ends and faces.
  std::optional<Paint> inside;
  const Json* material = nullptr;  ///< A name among the model's "materials".
  float detail = 32;               ///< Texels to the unit.

  const Paint& PaintOf(const Patch& patch) const { return wall && !patch.plane ? *wall : skin; }
};

/// A closed solid in its own space.
struct Solid {
  Surface surface;
  ShadedSurface shaded;
  Dress dress;
};

/// One appearance of a solid in the model.
struct SolidCopy {
  std::shared_ptr<const Solid> solid;
  Mat4 placement{1};
  Color tint;
};

/// Builds a list of solids and groups, with all their repeats. The result points into `list`.
/// Throws DataError.
std::vector<SolidCopy> ReadSolids(const Json& list, const Dress& inherited, const Values& values);

}  // namespace dorvent::engine::modelling
