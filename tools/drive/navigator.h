#pragma once

#include "drive/session.h"

namespace dorvent::drive {

// A player who wants nothing but the next level. These throw Failure when they are stuck.
//
// Screens are left by their buttons' object names: whatever closes or declines is called
// "Close...", "Cancel...", "NoThanks..." or "Decline...", whatever goes on is called "Continue..."
// or "Restart...", and the tab that leads back to the menu is "TabHome".

/// From any phase to a menu with nothing in front of it, or to a level that is being played.
void LeaveScreens(Session& session);
/// From any phase to a level that is being played.
void StartLevel(Session& session);
/// Wins that many levels, of which one already won is the first, and ends at the menu.
LevelWatch::Totals PlayLevels(Session& session, int count);

/// Clicks the button that leads out of the frontmost screen. False if none is to be seen.
bool ClickWayOut(Session& session);

}  // namespace dorvent::drive
