#pragma once

#include "core/values/game_values.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// Shows how much of the level was cut, as a fill and as a percentage.
class CutPercengatgeUIHandler final : public Component {
 public:
  Handle<ui::Image> fillImage;
  Handle<ui::Text> percentageText;

 private:
  void OnStart() override;
  void OnDisable() override { cutPercentage.MyValueChanged.RemoveAllOf(this); }

  void UpdateValue(float value);

  core::FloatValue& cutPercentage = Values().cutPercentage;
};

/// "75 %" for 0.75.
std::string PercentText(float share);

}  // namespace dorvent::screens
