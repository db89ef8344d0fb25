#pragma once

#include "engine/namespace.h"

namespace dorvent::core {

/// For the loader scene. The device's table gives the first level, which is also the highest, and
/// FpsController is in charge from there. It never returns, within a run, to a level that proved
/// too slow, so the quality settles.
void BuildQualityControl();

/// For the game scene: each level played is a session, whose step is taken as the scene ends.
void BuildFpsSession();

}  // namespace dorvent::core
