#pragma once

#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Rect;
}

namespace dorvent::bonus {

class FlyingShieldController;

/// The shield's bubble: it flies in from one side of the start screen, then wanders inside the
/// border and wobbles now and then, until it is popped.
class FlyingShieldBubbleMover final : public Component {
 public:
  /// The scale the bubble swells to when it wobbles.
  static constexpr float kWobblePeak = 1.2f;

  void MoveBubble();
  void BubblePop();
  void AnimatePop();
  void StopMoving();
  void MoveRandomly();
  void Move(Vec2 direction);
  bool IsInBounds() const;

  Handle<ui::Rect> bubble;
  Vec2 startPoint;
  Vec2 endPoint;
  Handle<ui::Rect> border;

  float offsetChangeMin = -2;
  float offsetChangeMax = 2;
  float offsetChangeDurationMin = 3;
  float offsetChangeDurationMax = 5;
  float bounceForce = 0.7f;
  float speed = 65;  ///< Interface units a second.
  float minMovingDuration = 3;
  float maxMovingDuration = 8;
  float wobbleInterval = 10;

  Vec2 direction() const { return _direction; }

 private:
  void OnStart() override;
  void Update() override;
  Routine EntryFlight();
  Routine Wobble();
  bool PopupOpen() const;

  Handle<FlyingShieldController> _controller;
  bool _isMoving = false;
  bool _popped = false;
  float _upperLimit = 0;
  float _lowerLimit = 0;
  float _leftLimit = 0;
  float _rightLimit = 0;
  Vec2 _direction{};
  Vec2 _lastDirection{};
  float _movingDuration = 0;
  float _movingStartTime = 0;
  TaskHandle _wobble;
  Random random_{104};
};

}  // namespace dorvent::bonus
