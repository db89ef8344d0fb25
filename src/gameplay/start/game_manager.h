#pragma once

#include "core/values/game_values.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dorvent::gameplay {

/// Switches the menu's features on or off before each level, and moves on to the next level after
/// a win. It calls the features when it is created, so it is added after all of them.
class GameManager final : public Component {
 public:
  /// The cheats panel, in builds that have one.
  Template cheatsUiPrefab;

  /// A win in the bonus world is recorded, and it and a win in the piggy bank's level leave the
  /// level's number as it is.
  void PlayerLevelControll();
  /// Puts a button for the cheats panel in the SDK's debug menu.
  void InjectGameCheatsInVSDebug();

 private:
  void OnCreate() override;
  void OnDisable() override;

  void PauseWhileOffline();
  void EnterMainMenu() const;
  void ShowCheats();

  core::IntValue& playerlevel = Values().playerLevel;
  float _beforePlaneModePopUpTimeScale = 1;
  Handle<Object> _cheatsUI;
};

}  // namespace dorvent::gameplay
