#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::core {

/// Lets a slider on a tuning panel set how sharp haptics feel.
class HapticSettup_Editor final : public Component {
 public:
  Handle<ui::Text> text;

  void ChangeHaptic(float slider);

 private:
  void OnEnable() override;
};

}  // namespace dorvent::core
