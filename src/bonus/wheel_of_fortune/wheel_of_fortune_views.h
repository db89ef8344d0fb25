#pragma once

#include "bonus/wheel_of_fortune/pay_panel.h"
#include "bonus/wheel_of_fortune/win_panel.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace dorvent::bonus {

/// The wheel's picture, on the entrance panel and on the menu's badge.
inline const ui::ModelPicture kWheelPicture{"bonus/fortune_wheel_icon", {0, 0, 0}};

/// The entrance panel in one look, under `uiCanvas` and hidden: the wheel, the price to pay or
/// the video to watch, and the way out.
PayPanelView BuildPayView(Object& uiCanvas, bool madeOver, PayPanel& panel);
/// The prize panel in one look, under `uiCanvas` and hidden: the coins or the knife won, the claim
/// and the video for another throw.
WinPanelView BuildWinView(Object& uiCanvas, bool madeOver, WinPanel& panel);

}  // namespace dorvent::bonus
