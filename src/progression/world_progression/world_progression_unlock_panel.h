/*
 * Declares the panel that WorldProgression opens and that calls back into it on closing; forward
 * declarations keep the two headers from including each other.
 */
#pragma once

#include "engine/scene/component.h"
#include "progression/world_progression/world_progression_config.h"

namespace dorvent::engine::ui {
class Canvas;
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::gameplay {
struct WorldHolder;
}  // namespace dorvent::gameplay

namespace dorvent::progression {

class WorldProgression;

/// Welcomes the player to a new world, or after the last one congratulates them.
class WorldProgressionUnlockPanel final : public Component {
 public:
  void UnlockWorld_ShowPanel(const gameplay::WorldHolder& world, bool isEnd);
  void OnClick_WorldUnlockClose();

  Handle<WorldProgression> worldProgression;
  // Not owned. It must be set before the panel is requested, as the end case reads its texts and
  // icon from it.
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

  // Set when the end version is filled in, read when the panel is closed.
  bool _isLevelsEnded = false;
};

}  // namespace dorvent::progression
