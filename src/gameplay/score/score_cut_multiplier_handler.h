#pragma once

#include "core/values/game_values.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::gameplay {

/// Sets what a cut pays by a bar that cuts fill and time drains. A full bar starts the fever, in
/// which every cut pays the most.
///
/// The bar moves in every second frame by one frame's time, so its speeds are in effect halved.
class ScoreCutMultiplierHandler final : public Component {
 public:
  Handle<ui::Text> scoreMultiplier_txt;
  Handle<ui::Image> fillUpBar;
  Color feverColor;
  Color normalColor;
  float arcEnd = 0.75f;  ///< The fill amount of a full bar.

  float cutTreshold = 5;  ///< A full bar.
  float cutIncrement = 0.2f;
  float reductionSpeed = 0.1f;
  float x5FeverTimer = 5;  ///< The fever's length, and also its multiplier.
  float x5FeverSpeedDecrease = 1.1f;

  Callbacks<> OnMultiplierRaised;

  void OnTargetCut(Vec3 position);

 private:
  void OnDisable() override;

  Routine RunBar();
  void StepBar();
  void SetFever(bool on);
  void SetMultiplier(int value);

  core::IntValue& scoreCutMultiplier = Values().multiplier;
  float counter = 0;
  float x5FeverCounter = 0;
  bool cutWorkerWorking = false;
  bool maxReached = false;
  int shownMultiplier_ = 1;
};

}  // namespace dorvent::gameplay
