#pragma once

#include <string_view>
#include <vector>

#include "core/values/game_values.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "screens/win/end_screen_feature.h"
#include "services/progression_services.h"

namespace dorvent::engine::ui {
class Canvas;
class Image;
class Rect;
class Slider;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::gameplay {
class LevelGeneration;
struct WorldHolder;
}  // namespace dorvent::gameplay

namespace dorvent::progression {

class WorldProgression;

/// Designer values of world progression.
struct WorldProgressionConfig {
  core::IntValue& playerLevel = Values().playerLevel;  ///< 0-based; shown plus one.
  /// Raised as a world's last level is won, and consumed at the next first level of a world.
  core::BoolValue& worldUnlockPanelNeedShow = Values().worldUnlockPanelNeedShow;
  ui::Sprite endGameIcon = "🏆";
  float popupMoveAnimationTime = 0.2f;      ///< Seconds.
  float sliderFillingAnimationTime = 0.5f;  ///< Seconds.
  float levelTextPopAnimationScaleMultiplier = 1.3f;
  // Language keys.
  std::string_view endGamePanelHeaderText = "worlds.congratulations";
  std::string_view endGamePanelInfoText = "worlds.all_unlocked";
  Color dottedProgressFillColor;
};

/// One dot of the row of a world's levels.
class WorldProgressionDotController final : public Component {
 public:
  Handle<ui::Image> myImageProcedural;  ///< Enabled while the dot is shown.
  Handle<ui::Image> myImage;            ///< Its colour.
  Handle<ui::Rect> myRect;
};

/// A dot for each level of the world, the passed ones filled.
class WorldProgressionDotProgress final : public Component {
 public:
  void Setup(int worldChangeInterval, int playerLevelInInterval);
  void SetProgress(int playerLevel);

  const WorldProgressionConfig* worldProgressionConfig = nullptr;
  Handle<ui::Rect> minPivotTransform;  ///< Its height is the dots'.
  Handle<ui::Rect> dotParent;
  Template dotTemplate;
  std::vector<Handle<WorldProgressionDotController>> dotControllerList;

 private:
  int _worldChangeInterval = 0;
};

/// Welcomes the player to a new world, or after the last one congratulates them.
class WorldProgressionUnlockPanel final : public Component {
 public:
  void UnlockWorld_ShowPanel(const gameplay::WorldHolder& world, bool isEnd);
  void OnClick_WorldUnlockClose();

  Handle<WorldProgression> worldProgression;
  const WorldProgressionConfig* worldProgressionConfig = nullptr;
  Handle<ui::Canvas> myCanvas;
  Handle<Object> panel;
  Handle<Object> newWorldUnlockParticleObject;
  Handle<Object> unlockWorldImageObject;
  Handle<Object> endGameTrophyObject;
  Handle<ui::Image> unlockWorldImage;
  Handle<ui::Text> unlockText;
  Handle<ui::Text> welcomeToText;
  Handle<ui::Text> worldNameUnlockText;

 private:
  Routine ShowPanelRoutine(const gameplay::WorldHolder& world, bool isEnd);

  bool _isLevelsEnded = false;
};

/// Where the player stands in the current world: a bar with a dot for each level, this world's and
/// the next one's icon and name, the first and last level of the world and the player's level. A
/// win fills it, and a new world is welcomed at its first level.
class WorldProgression final : public Component, public services::WorldProgressionService {
 public:
  int PlayerProgressInInterval() const;
  float NormalizedPlayerProgress() const;
  int EndLevel();
  bool IsPlayerBeatAllLevels();
  bool IsNewLevelUnlocked() const;
  int WorldChangeInterval() const;

  /// At the level's start-up.
  void Setup();
  /// Slides in at the end of a level, unless there is nothing to show.
  void Show();
  void Hide(float delay);
  /// Fills the bar for the level just won, once in a scene.
  void OnLevelSuccess();
  void HideEverything();

  Object& LevelProgressionObject() override;
  void ShowWithAnimation() override;

  Handle<gameplay::LevelGeneration> levelGeneration;
  Handle<screens::EndScreenFeature> endScreenFeature;
  Handle<WorldProgressionDotProgress> dotProgress;
  Handle<WorldProgressionUnlockPanel> worldUnlockPanel;
  WorldProgressionConfig worldProgressionConfig;
  Handle<Object> popupContent;
  Handle<ui::Rect> outSocket;
  Handle<ui::Rect> inSocket;
  Handle<ui::Image> currentWorldImage;
  Handle<ui::Image> nextWorldImage;
  Handle<ui::Text> currentWorldName;
  Handle<ui::Text> nextWorldName;
  Handle<ui::Text> playerLevelText;
  Handle<ui::Text> currentWorldLevelText;
  Handle<ui::Text> nextWorldLevelText;
  Handle<ui::Slider> progressSlider;
  Handle<ui::Canvas> myCanvas;
  Handle<ui::Canvas> sliderCanvas;

 private:
  void OnCreate() override;
  void SlideIn();
  Routine FillAfterWin();
  static bool IsSwitchedOn();

  bool _isSliderShowed = false;
  Tween slideIn_;
  Tween slideOut_;  ///< May wait, while the slide in runs.
};

/// The win screen's step of world progression.
class EndScreenFeatureWorldProgression final : public screens::EndScreenFeature {
 public:
  static constexpr float kHideDelay = 2.85f;

  void OnShow() override;
  void OnContinue() override;
  void DoHide() override;

  Handle<WorldProgression> worldProgression;
  /// True as the popup comes over the top of the win screen, false as it leaves.
  Callbacks<bool> onCovering;
};

}  // namespace dorvent::progression
