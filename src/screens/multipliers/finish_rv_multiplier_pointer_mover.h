#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Rect;
}

namespace dorvent::screens {

/// The arc along which the finish meter's pointer swings. All its rectangles but the tip are
/// siblings.
class FinishRVMultiplierPointerMover final : public Component {
 public:
  /// `progress` is the share of one swing there and back.
  void Move(float progress);
  /// Where the tip is among the pointer's siblings.
  Vec2 GetPointerPosition() const;

  Handle<ui::Rect> pointer;
  Handle<ui::Rect> startPoint;
  Handle<ui::Rect> endPoint;
  Handle<ui::Rect> maxPoint;
  Handle<ui::Rect> rewardPointer;  ///< The tip, a child of the pointer.

  // One pass takes half of the loop, and the top of the arc is reached after a quarter.
  Curve positionCurve{{0, 0}, {0.5f, 1, Ease::InOutSine}};
  Curve heightCurve{{0, 0}, {0.25f, 1, Ease::InOutSine}};
  Curve rotationCurve = positionCurve;
};

}  // namespace dorvent::screens
