#pragma once

#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class Animator;
class Camera;
}  // namespace dorvent::engine
namespace dorvent::engine::ui {
class Image;
class Rect;
}  // namespace dorvent::engine::ui

namespace dorvent::liveops {

/// The gift's part of the run: the pickup flies from the course into the gift icon, which pulses
/// until the gift is opened.
class GiftboxGameplayScreen final : public Component {
 public:
  static constexpr const char* PulseProperty = "pulse";
  static constexpr float kPulseDelay = 0.2f;

  void ShowAndPlayPickup(Vec3 worldPosition);
  /// The gift icon fades out as the box takes its place.
  Promise FadeOutGift();
  Promise Hide();

  Handle<ui::Image> pickupImage;
  /// The gift icon: where the flight ends, and the pickup's parent after it.
  Handle<ui::Rect> targetPosition;
  Handle<Animator> hudAnimator;
  /// Null for the main camera.
  Handle<Camera> camera;

 private:
  Routine PlayPickup(Vec3 worldPosition);
};

}  // namespace dorvent::liveops
