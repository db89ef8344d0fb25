/*
 * Loads scenes and raises the save event after each load that is not additive, putting the map in
 * place of the requested scene when it is due.
 */
#include "core/levels/restart_scriptable_object.h"

#include "core/boot/scene_index.h"
#include "core/events/game_events.h"
#include "core/features/game_ab_tests.h"
#include "core/values/game_values.h"
#include "engine/scene/scenes.h"
#include "engine/scene/shared.h"

namespace dorvent::core {
namespace {

constexpr int kLevelsBetweenMaps = 5;

bool IsMapDue() {
  const int level = Values().playerLevel.Value;
  // A level that has had its map gets no second one, so a further LoadScene at the same level goes
  // to the scene asked for.
  if (!ABTests().UseMap.CheckABTestPass() || level == Values().lastMapLevel.Value) return false;
  if (Values().bonusLevelActive.Value) return true;
  // Where a bonus level comes next, the map waits until that has been played.
  return level >= 1 && level % kLevelsBetweenMaps == 0 &&
         !ABTests().UseBonusLevel.CheckABTestPass();
}

void LoadAndSave(int index) {
  Shared<Scenes>().Load(index);
  Events().OnTriggerSave.RaiseEmpty();
}

}  // namespace

void RestartScriptableObject::LoadScene(int index) {
  const bool mapDue = IsMapDue();
  // Recorded before LoadAndSave, so that the value is already set when the save is requested.
  if (mapDue) Values().lastMapLevel.SetMyValue(Values().playerLevel.Value);
  LoadAndSave(mapDue ? kMapScene : index);
}

void RestartScriptableObject::LoadPlayScene() {
  LoadAndSave(kGameScene);
}

void RestartScriptableObject::LoadSceneAditive(int index) {
  Shared<Scenes>().LoadAdditive(index);
}

}  // namespace dorvent::core
