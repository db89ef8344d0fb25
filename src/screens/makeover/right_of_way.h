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

}  // namespace dorvent::screens
