#pragma once

#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::gameplay {

/// Wins the level after a number of cuts, so it must be active in the bonus world only.
class BonusCutProgression final : public Component {
 public:
  int bonus_targetCutAmount = 50;
  Handle<ui::Text> percentage;
  Handle<ui::Image> fillImage;

  void OnTargetCut(Vec3 position);

 private:
  void OnEnable() override;
  void OnDisable() override { bonusCutProgression.SetMyValue(0); }

  core::IntValue& bonusCutProgression = Values().bonusCutProgression;
  bool done = false;
};

}  // namespace dorvent::gameplay
