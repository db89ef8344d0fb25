/*
 * Switches the burning particles and the blade's hot material on and off with the maximum
 * multiplier event.
 */
#include "gameplay/knife/burning_knife_handler.h"

#include "core/events/game_events.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace dorvent::gameplay {

void BurningKnifeHandler::OnMaxCutMultiplierReachedHandler(bool value) {
  burningEmmission->emitting = value;
  // Restoring comes before the early return and before the new lookup: on a second true in a row,
  // the hot material would otherwise be saved as the cold one.
  if (myBlade) myBlade->materials = bladeCold;
  myBlade = nullptr;
  if (!value) return;

  if (const auto blade = weaponHolder->FindDescendant("Blade")) {
    myBlade = blade->GetComponent<MeshRenderer>();
  }
  if (myBlade) bladeCold = std::exchange(myBlade->materials, {bladeHot});
}

void BurningKnifeHandler::OnStart() {
  Events().OnMaxMultiplierReached.OnRaiseBool.Add(
      this, &BurningKnifeHandler::OnMaxCutMultiplierReachedHandler);
}

void BurningKnifeHandler::OnDisable() {
  Events().OnMaxMultiplierReached.OnRaiseBool.RemoveAllOf(this);
}

}  // namespace dorvent::gameplay
