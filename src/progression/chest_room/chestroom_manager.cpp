/*
 * Places the chest room's key in a level, counts it on pickup and runs the win screen's step. A
 * key reaches a level in one of two ways: OnLevelLoad asks for a spot itself, or, with the arbiter
 * active, CreateCollectibleWithHandler is given a view. Both end in Place, which subscribes the
 * pickup handler. On the win screen OnShow leads to EnableChestroom, which either opens the room
 * or ends the step at once.
 */
#include "progression/chest_room/chestroom_manager.h"

#include "core/collectibles/collectible_controller.h"
#include "core/values/game_values.h"
#include "progression/chest_room/chestroom_controller.h"
#include "progression/collectible_handling/collectible_handling_manager.h"

namespace dorvent::progression {

void EndScreenFeatureChestroom::OnShow() {
  const auto manager = object().GetComponent<ChestroomManager>();
  if (!manager) return DoHide();
  manager->EnableChestroom();
}

void ChestroomManager::OnCreate() {
  _chestroomController = object().GetComponent<ChestroomController>();
  if (!endScreenFeature) endScreenFeature = object().GetComponent<EndScreenFeatureChestroom>();
}

void ChestroomManager::OnEnable() {
  _collectibleController = core::CollectibleController::Instance();
  if (_collectibleController) {
    _collectibleController->LevelLoad.Add(this, &ChestroomManager::OnLevelLoad);
  }
}

void ChestroomManager::OnDisable() {
  if (_collectibleController) {
    _collectibleController->LevelLoad.Remove(this, &ChestroomManager::OnLevelLoad);
  }
}

bool ChestroomManager::IsCollectibleFeatureOn() const {
  return ChestroomController::IsFeatureOn();
}

void ChestroomManager::OnLevelLoad(int level) {
  if (!ChestroomController::IsFeatureOn()) return;
  if (!ChestroomController::IsChestroomKeyLevel(level)) {
    // With the arbiter on, its refused request has counted this level down already: the counter
    // runs twice as fast then, and levels without a key are that much fewer.
    ChestroomController::UpdateChestroomKeySpawnCounter();
    return;
  }
  // The arbiter's way in is CreateCollectibleWithHandler, so placing a key here too could put two
  // in the level.
  if (CollectibleHandlingManager::IsFeatureActive()) return;
  if (!_collectibleController) return;
  // A level without a free spot has no key, and the key stays due.
  if (const auto spot = _collectibleController->GetRandomCollectible(level, kSpotOffset)) {
    Place(*spot);
  }
}

bool ChestroomManager::CreateCollectibleWithHandler(core::CollectibleView& collectibleView) {
  if (isCollectibleCreated || !ChestroomController::IsFeatureOn()) return false;
  if (!ChestroomController::IsChestroomKeyLevel(Values().playerLevel.Value)) {
    ChestroomController::UpdateChestroomKeySpawnCounter();
    return false;
  }
  Place(collectibleView);
  isCollectibleCreated = true;
  return true;
}

void ChestroomManager::Place(core::CollectibleView& view) {
  view.TriggerEnter.Add(this, &ChestroomManager::OnCollectibleTriggerEnter);
  view.SetGraphic(core::CollectibleTypes::ChestroomKey);
  view.SetEnabled(true);
}

void ChestroomManager::OnCollectibleTriggerEnter(core::CollectibleView& view, Collider& collider) {
  const auto handler =
      _collectibleController ? _collectibleController->collectibleHandler : nullptr;
  // A touch that the handler doesn't accept leaves the key in place and the subscription on.
  if (!handler || !handler->IsPickupCollectedWithCollision(collider)) return;
  if (_chestroomController) _chestroomController->CollectKey(true, 1);
  // Unsubscribed so that one key counts once. With three keys held CollectKey refuses it, yet the
  // pickup is still marked as collected; the countdown is not restarted then, so a key stays due.
  view.TriggerEnter.Remove(this, &ChestroomManager::OnCollectibleTriggerEnter);
  view.SetCollected();
  handler->DoHaptics();
}

void ChestroomManager::EnableChestroom() {
  if (!ChestroomController::IsFeatureOn()) return endScreenFeature->DoHide();
  const int keys = ChestroomController::KeysCount();
  Log("KeyCount: {}", keys);
  // Fewer than three keys carry over: at 2 the step ends at once and the keys wait for a later
  // win. Even forceShow needs a controller and a panel, since the room is what ends the step
  // afterwards.
  if ((keys == ChestroomController::kMostKeys || forceShow) && _chestroomController &&
      ChestroomController::GetChestroomPanel()) {
    _chestroomController->ShowChestroomPanel();
    return;
  }
  endScreenFeature->DoHide();
}

}  // namespace dorvent::progression
