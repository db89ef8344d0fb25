#pragma once

#include <memory>

#include "engine/geometry/bitmap.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace dorvent::engine {

enum class Blend { Opaque, Alpha, Additive };

/// How a surface looks: `color` times the vertex colour times the texture, lit, plus `emission`.
/// Materials are shared; copy one to change a single object.
struct Material {
  Color color;
  Color emission = kBlack;
  std::shared_ptr<const Bitmap> texture;
  Vec2 textureOffset;
  float gloss = 0.15f;  ///< From matt at 0 to polished at 1.
  Blend blend = Blend::Opaque;
  bool lit = true;
  bool fogged = true;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace dorvent::engine
