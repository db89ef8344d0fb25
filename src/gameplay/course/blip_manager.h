#pragma once

#include "engine/geometry/material.h"
#include "engine/scene/component.h"

namespace dorvent::engine {
class MeshRenderer;
}

namespace dorvent::gameplay {

/// Flashes the colour and glow of the first mesh on or beneath its object.
class BlipManager final : public Component {
 public:
  // Both are ignored while a single blip runs.

  /// There and back, each way in `blipDuration`.
  void ColorBlipOnce();
  /// Pulses for `blipDuration`, and then fades back.
  void ColorBlippingRepeatedly();
  void StopColorBlipRepeatedly();

  Material blipToMat{.emission = Color::Hex(0x707070)};
  float repeatedBlippingSpeed = 14;  ///< Radians a second.
  float blipDuration = 1.5f;
  bool noLerp = false;  ///< A single blip switches instead of blending.

 private:
  void OnCreate() override;

  /// False if there is nothing to flash, or a single blip is running.
  bool Begin();
  Routine BlipOnce();
  Routine BlipRepeatedly();
  void Blend(float share);

  Handle<MeshRenderer> meshRenderer;
  Material startMatr;
  TaskHandle repeating_;
  bool blipRUnning = false;
};

}  // namespace dorvent::gameplay
