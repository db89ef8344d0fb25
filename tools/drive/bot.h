#pragma once

#include "drive/session.h"

namespace dorvent::drive {

// The bot plays by taps alone. Both start the level first, and throw Failure when they are stuck.

/// Until the level is won or failed.
void RunLevel(Session& session);
/// Into the ground or an obstacle, until the knife is dead or the level failed.
void DieInLevel(Session& session);

}  // namespace dorvent::drive
