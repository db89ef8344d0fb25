#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "progression/world_progression/world_progression_config.h"
#include "progression/world_progression/world_progression_dots.h"
#include "progression/world_progression/world_progression_unlock_panel.h"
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
}  // namespace dorvent::gameplay

namespace dorvent::progression {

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
  /// Slides in with the bar where it stands and the level before this one, fills the bar a
  /// level's share further, shows this level, and slides out.
  void ShowPopupFilling();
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
  Routine FillOneLevel();
  /// The level text goes to `level`, shown from 1, and pops.
  Routine PopLevelText(int level);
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
