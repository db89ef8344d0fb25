#pragma once

#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Text;
}

namespace dorvent::core {

/// A readout of the smoothed frame time, along the top right of the screen.
class FPSDisplayer final : public Component {
 public:
  /// Puts one up for the rest of the run, or takes it down.
  static void Toggle(int sortOrder);

 private:
  void Update() override;

  Handle<ui::Text> label_;
  float m_DeltaTime = 0;
};

}  // namespace dorvent::core
