/*
 * Answers whether a touch counts as a pickup by the collider's layer alone, and plays the haptic
 * for it.
 */
#include "core/collectibles/collectible_handler.h"

#include "engine/physics/collider.h"
#include "engine/scene/device.h"

namespace dorvent::core {

bool CollectibleHandler::IsPickupCollectedWithCollision(const Collider& collider) const {
  // CollectibleView has already filtered by kWholeKnife before it invokes TriggerEnter, so for
  // those touches this mask can narrow the choice but not widen it.
  return HasLayer(knifeLayerMask, collider.object().layer());
}

void CollectibleHandler::DoHaptics() {
  TheDevice().haptics().Play(platform::Haptic::MediumImpact);
}

}  // namespace dorvent::core
