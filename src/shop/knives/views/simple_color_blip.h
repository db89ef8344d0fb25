#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace dorvent::engine::ui {
class Image;
}

namespace dorvent::shop {

/// Lights a tile up for a moment.
class SimpleCOlorBlip final : public Component {
 public:
  /// Starts over if it is under way.
  void ColorBlip();

  Color blipToColor;
  Color StartColor;
  float blipDuration = 0.1f;  ///< Seconds each way.
  Handle<ui::Image> blipRandomSelection;

 private:
  void OnDisable() override;

  Routine ColorBlipHandler();
  Routine Fade(Color from, Color to);
};

}  // namespace dorvent::shop
