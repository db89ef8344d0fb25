#pragma once

#include <vector>

#include "engine/geometry/material.h"
#include "engine/render/visual.h"

namespace dorvent::gameplay {

/// A level plane at its object's height, which reaches into the fog wherever the camera goes.
class GroundSurface final : public Visual {
 public:
  enum class Look { Plain, Rippling };

  GroundSurface(Color color, Look look);

  void AddTo(DrawList& list) const override;

 private:
  void Update() override;

  std::vector<MaterialPtr> materials_;
};

}  // namespace dorvent::gameplay
