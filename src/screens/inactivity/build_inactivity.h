#pragma once

namespace dorvent::screens {

/// For the game scene, in the cohorts that have it.
void BuildInactivityScreen();

}  // namespace dorvent::screens
