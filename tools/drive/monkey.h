#pragma once

#include "drive/session.h"

namespace dorvent::drive {

/// Taps, double taps, drags and clicks at random for that long, sparing the debug tools: buttons
/// whose object, or one above it, has "Debug" in its name.
void Monkey(Session& session, Random& random, double seconds);

}  // namespace dorvent::drive
