#pragma once

#include <vector>

#include "engine/render/ribbon.h"
#include "engine/render/visual.h"

namespace dorvent::engine {

/// A ribbon through points in world space, facing the viewer: a rope, a beam.
class Line final : public Visual {
 public:
  RibbonStyle style;
  std::vector<Vec3> points;

  Bounds bounds() const override;
  void AddTo(DrawList& list) const override;
  void CopyLookTo(Object& copy) const override;
};

}  // namespace dorvent::engine
