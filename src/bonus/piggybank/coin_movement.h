#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace dorvent::bonus {

/// Floats its object up and down along a curve, one loop after another, and keeps another object
/// on a point of it.
class CoinMovement final : public Component {
 public:
  void Move();

  Curve movementCurve{{0, 0}, {0.5f, 1, Ease::InOutSine}, {1, 0, Ease::InOutSine}};
  float maxOffset = 14;  ///< Units up.
  float loopDuration = 1.6f;
  /// Each loop draws its pace from this range, in seconds.
  float movementDurationMin = 1.4f;
  float movementDurationMax = 1.8f;
  Handle<Object> followingTransform;
  Handle<Object> FollowingPoint;

 private:
  Routine Float();
  Random random_{130};
};

}  // namespace dorvent::bonus
