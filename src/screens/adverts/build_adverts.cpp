/*
 * Adds the advert managers to a level and connects them to its events, so that wins, checkpoints
 * and video clicks reach them without direct calls.
 */
#include "screens/adverts/build_adverts.h"

#include "core/events/game_event_listeners.h"
#include "screens/adverts/adds_manager.h"
#include "screens/adverts/check_add_availability.h"
#include "screens/adverts/checkpoint_fs.h"

namespace dorvent::screens {

void BuildAdverts(GameScene& scene) {
  // Comes first because AddsManager asks this component whether a video is available.
  scene.AddManager<CheckAddAvailability>("CheckAddAvailability");

  auto& adverts = scene.AddManager<AddsManager>("AddsManager");
  core::Listen(Events().OnGameSuccess, adverts, &AddsManager::OnGameSuccess);
  core::Listen(Events().OnLevelStart, adverts, &AddsManager::HideCrossPromo);
  core::Listen(Events().OnSafePointReached, adverts, &AddsManager::ShowCheckPointFS);
  // The event names no placement, so the lambda supplies the one that pays an extra life.
  core::Listen(adverts.object(), Events().OnRewardedVideoClicked)
      .OnRaiseEmpty.Add(adverts,
                        [&adverts] { adverts.ShowRewardedAdExtraLife(AddsManager::kExtraLife); });

  auto& checkpoint = scene.AddManager<CheckpointFS>("CheckpointFS");
  // The same event also reaches AddsManager::ShowCheckPointFS; each handler checks its own switch.
  core::Listen(Events().OnSafePointReached, checkpoint, &CheckpointFS::ShowCheckpointFS);
}

}  // namespace dorvent::screens
