#pragma once

#include "drive/session.h"

namespace dorvent::drive {

// The bot plays by taps alone. Both start the level first, and throw Failure when they are stuck.

/// Until the level is won or failed.
void RunLevel(Session& session);
/// Into the ground or an obstacle, until the knife is dead or the level failed.
void DieInLevel(Session& session);
/// A tap every `interval` seconds, whatever happens, until the level is won or failed. Offers are
/// declined, as the bot does.
void MashLevel(Session& session, double interval);

}  // namespace dorvent::drive
