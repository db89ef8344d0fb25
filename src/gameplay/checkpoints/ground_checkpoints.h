#pragma once

#include <cstdint>

#include "engine/physics/contact_listener.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"

// Checkpoints that need no piece of their own: any safe ground that the knife passes over is one.

namespace dorvent::gameplay {

/// Keeps a clearance volume on the ground beneath its object.
class CheckPointRaycaster final : public Component {
 public:
  /// Announces the ground beneath as a checkpoint, if it is safe and the first after a gap.
  void BoxCastForCheckPoint();

  LayerMask grounLayer = kAllLayers;
  Handle<Object> checkPointClearance;
  float boxZHalfExtent = 1;

 private:
  void LateUpdate() override;

  /// Whether that ground is another than the recorded one, with a gap before it.
  bool FollowsGap(const Object& ground) const;
  void Record(const Object& ground);

  std::uint64_t lastCheckInstance = 0;
  bool missed = false;
};

/// The clearance volume: a trigger that announces its place now and then while on safe ground.
class CheckPointClearanceHandler final : public Component, public ContactListener {
 public:
  Vec3 lastCheckPoint;

 private:
  static constexpr float kQuietSeconds = 0.6f;

  void OnTriggerStay(Collider& other) override;

  float interval = kQuietSeconds;  ///< The time until which it is silent.
};

}  // namespace dorvent::gameplay
