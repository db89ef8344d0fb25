#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class StepSlider;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// Names the level on the menu. It must not start before the level is built.
class LevelHeading final : public Component {
 public:
  Handle<ui::Text> title;
  /// If set, it is filled with a step for each level of the world, between this world's icon and
  /// the next one's. The steps passed are filled and the next one lit; one that the level just won
  /// has passed fills with a jump.
  Handle<Object> pill;

 private:
  void OnStart() override;
  void FillPill();
  Routine FillWonStep(ui::StepSlider& steps, int current);
};

}  // namespace dorvent::screens
