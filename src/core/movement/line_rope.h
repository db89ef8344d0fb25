#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::engine {
class Line;
}

namespace dorvent::core {

/// Keeps the Line of its object running through some other objects.
class LineRope final : public Component {
 public:
  void SetupLine(std::vector<Handle<Object>> newPoints) { points = std::move(newPoints); }

 private:
  void OnCreate() override;
  void Update() override;

  Handle<Line> lr;
  std::vector<Handle<Object>> points;
};

/// Gives a rope its points when it starts.
class SetupRope final : public Component {
 public:
  std::vector<Handle<Object>> points;
  Handle<LineRope> line;

 private:
  void OnStart() override { line->SetupLine(points); }
};

}  // namespace dorvent::core
