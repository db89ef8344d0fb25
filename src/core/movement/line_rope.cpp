/*
 * Redraws the line each update through the objects that still exist, in list order; an empty list
 * leaves it untouched.
 */
#include "core/movement/line_rope.h"

#include "engine/render/line.h"

namespace dorvent::core {

void LineRope::OnCreate() {
  lr = object().GetOrAdd<Line>();
}

void LineRope::Update() {
  if (points.empty()) return;
  lr->points.clear();
  for (const Handle<Object>& point : points) {
    if (point) lr->points.push_back(point->position());
  }
}

}  // namespace dorvent::core
