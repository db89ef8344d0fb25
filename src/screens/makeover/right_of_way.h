#pragma once

#include "engine/namespace.h"

namespace dorvent::screens {

// What a popup that opens by itself on the menu must give way to.

/// The pet's tutorial is running, or its screen is open.
bool IsPetInFront();
/// The community event is about to ask the player to join.
bool IsCommunityPopupDue();
/// Either of those, or the screen of the way to the free knife.
bool IsFeaturePopupDue();
/// The player has left the menu for the wheel of fortune's level, which the menu's popups would
/// cover and, closing, could not give back.
bool IsWheelLevelUnderWay();

}  // namespace dorvent::screens
