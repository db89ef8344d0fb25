/*
 * Enables a separate camera shot once the moving knife has sunk below its last standing height
 * with no track under it, and disables it when the body is kinematic again.
 */
#include "gameplay/knife/fall_shot.h"

#include "core/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/virtual_camera.h"

namespace dorvent::gameplay {
namespace {

/// Deeper than any gap, and shallower than the ground below the highest track.
constexpr float kTrackBelow = 30;

}  // namespace

void KnifeFallShot::Stand() {
  falling_ = false;
  standHeight_ = object().position().y;
  shot->SetEnabled(false);
}

void KnifeFallShot::OnStart() {
  Stand();
}

void KnifeFallShot::Update() {
  const float height = object().position().y;
  if (body->isKinematic()) {
    if (falling_) Stand();
    standHeight_ = height;
    return;
  }
  // Having stood at 5, the knife must be at 4 or lower before the ray is cast.
  if (falling_ || height > standHeight_ - kDrop || !OverAGap()) return;
  falling_ = true;
  shot->SetEnabled(true);
}

bool KnifeFallShot::OverAGap() const {
  const QueryFilter track{MaskOf(core::layer::kSafeSpot)};
  return !Shared<Physics>().Raycast(object().position(), -kUp, kTrackBelow, track);
}

}  // namespace dorvent::gameplay
