#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace dorvent::core {
class Feature;
}
namespace dorvent::engine::ui {
class Button;
class Text;
}  // namespace dorvent::engine::ui

namespace dorvent::screens {

/// One row of the switch panel, which overrides its feature on this device.
class FeatureDebugView final : public Component {
 public:
  /// "WheelOfFortune" becomes "Wheel Of Fortune".
  static std::string AddSpaces(std::string_view input);

  void Init(core::Feature& feature);
  void OnToggle();

  Handle<ui::Button> _button;
  Handle<ui::Text> Label;
  Handle<Object> CheckMark;

 private:
  core::Feature* feature_ = nullptr;
};

}  // namespace dorvent::screens
