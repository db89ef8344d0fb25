#include "gameplay/course/key_pickup_handler.h"

#include "core/events/game_event.h"
#include "core/save/data_center.h"
#include "core/values/game_values.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "gameplay/knife/knife_mover.h"

namespace dorvent::gameplay {

void KeyPickupHandler::OnTriggerEnter(Collider& other) {
  constexpr int kParticles = 10;
  if (used || !other.object().GetComponentInParent<KnifeMover>()) return;
  used = true;
  key->SetParent(nullptr);
  Values().currencyKeys.SetMyValue(SafeAdd(Values().currencyKeys.Value, 1));
  OnKeyPickedUp.Invoke();
  if (OnKeyPickedUpGlobal) OnKeyPickedUpGlobal->RaiseTransform(*key);
  object().SetActive(false);
  keyPickup->Emit(kParticles);
  Values().lastLevelKeyPickedUp.SetMyValue(Values().playerLevel.Value);
  // The key flies into the bar as won, so it is kept at once, with the level that gave it.
  if (const auto save = core::DataCenter::Instance()) save->SaveUsingSaveDataHolder();
}

}  // namespace dorvent::gameplay
