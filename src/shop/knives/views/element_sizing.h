#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Rect;
}

namespace dorvent::shop {

/// Sizes its object's rectangle from the screen's shorter side, by the shape that it starts with.
class UIElementScaler final : public Component {
 public:
  void SetSize();

  float sizeToScreenPercentage = 0.5f;
  /// The greatest share of an upright screen's width.
  float maxWidthClamp = 1;

 private:
  void OnStart() override;

  float ratioX = 1;
  float ratioY = 1;
};

/// Gives several rectangles one size.
class ProceduralElementsController final : public Component {
 public:
  void SetUpProceduralElementsWidthHeigh();
  void SetUpProceduralElementsWidthHeigh(float wid, float hei);

  float widthX = 0;
  float heightY = 0;
  std::vector<Handle<ui::Rect>> proceduralImages;
};

}  // namespace dorvent::shop
