/*
 * Turns the points into a ribbon in two passes, because a point's share of the way is known only
 * once the whole length is.
 */
#include "engine/render/line.h"

namespace dorvent::engine {

Bounds Line::bounds() const {
  Bounds bounds;
  for (const Vec3& point : points)
    bounds.Include(point);
  return bounds;
}

void Line::AddTo(DrawList& list) const {
  std::vector<RibbonPoint> ribbon;
  float length = 0;
  for (const Vec3& point : points) {
    if (!ribbon.empty()) length += glm::distance(ribbon.back().position, point);
    ribbon.push_back({.position = point, .distance = length});
  }
  // Points with distances 0, 3 and 12 get shares of 0, 0.25 and 1.
  for (RibbonPoint& point : ribbon)
    point.along = InverseLerp(0, length, point.distance);
  AddRibbon(list, style, ribbon, 1, order);
}

void Line::CopyLookTo(Object& copy) const {
  auto& twin = copy.Add<Line>();
  twin.style = style;
  twin.points = points;
  twin.order = order;
  twin.SetEnabled(enabled());
}

}  // namespace dorvent::engine
