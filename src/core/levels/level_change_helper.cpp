/*
 * Jumps to a level by storing it, raising an event and reloading the active scene, in that order,
 * so that the event's listeners already see the new level.
 */
#include "core/levels/level_change_helper.h"

#include "core/boot/scene_index.h"
#include "core/events/game_events.h"
#include "core/values/game_values.h"
#include "engine/scene/scenes.h"

namespace dorvent::core {

void LevelChangeHelper::ChangeLevel() {
  GameValues& values = Values();
  values.playerLevel.SetMyValue(goToLevel);
  // With a default seed of 100, level 7 gets seed 107.
  values.levelSeed.SetMyValue(SafeAdd(goToLevel, values.levelSeed.defaultValue));
  (_onGameCompleted ? *_onGameCompleted : Events().OnTriggerSave).RaiseEmpty();
  Shared<Scenes>().Load(Shared<Scenes>().active().index());
}

void SceneHandler_Scriptable::RestartLevel() {
  Shared<Scenes>().Load(kLoaderScene);
}

}  // namespace dorvent::core
