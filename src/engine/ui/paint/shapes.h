#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/ui/area.h"

namespace dorvent::engine::ui {

class Sketch;

// Shapes are triangles with a rim one pixel wide that fades out, so their edges are smooth at any
// scale without multisampling or work for each pixel.

struct RoundedBox {
  Area area;
  /// Top left, top right, bottom right, bottom left; each at most half the shorter side.
  Vec4 radii;

  /// Anticlockwise, as finely as pixels of that width need.
  std::vector<Vec2> Polygon(float pixel) const;
};

void FillBox(Sketch& sketch, const RoundedBox& box, Color top, Color bottom);
/// What shows of the box below a copy of it whose bottom edge is `height` higher.
void FillLip(Sketch& sketch, const RoundedBox& box, float height, Color color);
/// A band around the outside of the box, or along its inside if `width` is negative.
void StrokeBox(Sketch& sketch, const RoundedBox& box, float width, Color color);
/// A ring's band from the top, clockwise for a positive `sweep` in degrees, with round ends.
void FillArc(Sketch& sketch, Vec2 center, float radius, float thickness, float sweep, Color color);
/// Beams that fade out toward `radius`.
void FillRays(Sketch& sketch, Vec2 center, float radius, int count, Color color);

}  // namespace dorvent::engine::ui
