#pragma once

#include <functional>
#include <span>

#include "engine/animation/curve.h"
#include "engine/geometry/material.h"

namespace dorvent::engine {

struct DrawList;

/// How a trail or a line looks. Its curves run from its start at 0 to its end at 1.
struct RibbonStyle {
  float width = 0.3f;
  Curve widthAlong;  ///< Multiplies the width, unless empty.
  Gradient colorAlong;
  std::shared_ptr<const Bitmap> texture;  ///< Its x runs along the ribbon and its y across.
  float textureLength = 0;                ///< It repeats after this many units; 0 stretches it.
  Blend blend = Blend::Alpha;
};

struct RibbonPoint {
  Vec3 position;
  float along = 0;     ///< From 0 to 1.
  float distance = 0;  ///< Units along the ribbon, from any fixed place.
  Vec3 across;         ///< The direction of its width; zero turns it to face the viewer.
};

/// `scale` multiplies the style's lengths.
void AddRibbon(DrawList& list, const RibbonStyle& style, std::span<const RibbonPoint> points,
               float scale, int order);

/// A repeating texture for ribbons, from the colour at each (along, across), both from 0 to 1.
std::shared_ptr<const Bitmap> PaintRibbon(const std::function<Color(Vec2)>& colorAt);
/// The same from a gradient across the ribbon: soft edges, a hot core, a rainbow's stripes.
std::shared_ptr<const Bitmap> PaintRibbon(const Gradient& across);

}  // namespace dorvent::engine
