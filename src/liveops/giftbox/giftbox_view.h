#pragma once

#include <vector>

#include "engine/async/promise.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class Animator;
}
namespace dorvent::engine::ui {
class Particles;
}

namespace dorvent::liveops {

/// The gift box of a screen, which flies in with a trail, shakes and pops open. Its animator has
/// the trigger "pop", and the pop clip raises the event "OnPop" at the moment it bursts.
class GiftboxView final : public Component {
 public:
  static constexpr const char* PopProperty = "pop";
  static constexpr const char* PopEvent = "OnPop";

  void SetTrailEnabled(bool enabled);
  /// Resolved when the box has burst.
  Promise PlayPopAnimation();
  /// Called by the pop clip.
  void OnPop();

  Handle<Animator> animator;
  std::vector<Handle<ui::Particles>> popParticles;
  Handle<Object> shakeTransform;
  /// 0 or less is still. Set by the box's clips.
  float shakeAmount = 0;
  float shakeIntensity = 1;
  float shakeSpeed = 1;
  Handle<Object> trailRenderer;
  Promise popPromise = Promise::Resolved();

 private:
  void Update() override;
};

/// Leaves fading sparks along the way that its parent has flown, in the parent's screen space.
class GiftTrail final : public Component {
 public:
  static constexpr int kSparks = 8;
  static constexpr float kSpacing = 0.035f;  ///< Seconds between two sparks.

  /// One picture per spark, nearest first.
  std::vector<Handle<Object>> sparks;

 private:
  struct Sample {
    Vec3 position;
    float time;
  };

  void OnEnable() override;
  void LateUpdate() override;

  std::vector<Sample> samples_;  ///< Newest last.
};

}  // namespace dorvent::liveops
