#pragma once

#include "bonus/wheel_of_fortune/wheel_of_fortune_config.h"
#include "engine/geometry/material.h"
#include "engine/scene/component.h"
#include "services/bonus_services.h"

namespace dorvent::engine::ui {
class Canvas;
class Text;
}  // namespace dorvent::engine::ui
namespace dorvent::gameplay {
class BlipManager;
}

namespace dorvent::bonus {

class WheelLevelController;

/// One segment of the wheel, tagged "WheelPart". Its mesh has two materials: the face, which
/// blinks, and the inlay under the prize, which turns green when a knife prize fell back to coins.
class WheelPartHandler final : public Component, public services::WheelPartService {
 public:
  /// 2500 shows as "2K".
  static std::string AmountText(int amount);

  void Setup(WheelLevelController& controller, const WheelPart& part);
  bool IsTargetPart() const override { return isTargetPart; }
  /// The knife has touched it. A prize segment has already stuck the knife.
  void Hit() override;
  /// Stops a repeating blink and restores the face.
  void ResetBlip();

  const WheelPart& part() const { return partData; }

  Handle<ui::Text> Amount;
  Handle<ui::Canvas> Canvas;  ///< Holds the knife's picture.
  Handle<Object> CoinIcon;
  /// A prize segment, in which the knife sticks. The others only blink.
  bool isTargetPart = true;
  /// On a segment whose knife fell back to coins.
  MaterialPtr GreenMat;

 private:
  gameplay::BlipManager& Blip();

  Handle<WheelLevelController> _levelController;
  WheelPart partData;
  Handle<gameplay::BlipManager> blip;
};

}  // namespace dorvent::bonus
