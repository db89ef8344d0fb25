/*
 * Shows, hides and dresses a pickup spot, and passes on the knife's touches. A spot reports to the
 * controller on creation; later a feature picks a look, enables the spot and listens to
 * TriggerEnter. SetEnabled keeps isEnabled and the object's active state in step, and the other
 * methods go through it to show or hide.
 */
#include "core/collectibles/collectible_view.h"

#include <algorithm>

#include "core/collectibles/collectible_controller.h"
#include "core/physics/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace dorvent::core {

void CollectibleView::OnCreate() {
  if (const auto controller = CollectibleController::Instance()) {
    controller->RegisterCollectible(*this);
  } else {
    // Without a controller no feature could be given this spot, so it hides itself.
    SetEnabled(false);
  }
}

void CollectibleView::OnEnable() {
  // If something else activated the object, this puts it back to the state that SetEnabled last
  // recorded. The comparison avoids a needless call, which would also raise the count for a shown
  // spot.
  if (object().activeSelf() != isEnabled) SetEnabled(isEnabled);
}

void CollectibleView::OnTriggerEnter(Collider& other) {
  if (HasLayer(layer::kWholeKnife, other.object().layer())) TriggerEnter.Invoke(*this, other);
}

void CollectibleView::SetEnabled(bool enabled) {
  isEnabled = enabled;
  object().SetActive(enabled);
  // Showing needs a live controller; hiding does not, which OnCreate relies on. A repeated call
  // with true counts again.
  if (enabled) ++CollectibleController::Instance()->activeCollectibleCount;
}

void CollectibleView::SetGraphic(CollectibleTypes type) {
  // A look is built once and then reused. If it is missing and makeGraphic is not set, the loop
  // below hides all graphics.
  if (makeGraphic && std::ranges::count(graphics, type, &GraphicModel::type) == 0) {
    graphics.push_back({type, makeGraphic(type)});
  }
  for (const GraphicModel& graphic : graphics) {
    graphic.gameObject->SetActive(graphic.type == type);
  }
}

void CollectibleView::SetCollected() {
  SetEnabled(false);
  if (!collectParticles) return;
  // Moved up to the spot's parent, the particles no longer hang below the object that was just
  // hidden.
  collectParticles->object().SetParent(object().parent());
  collectParticles->Play();
}

}  // namespace dorvent::core
