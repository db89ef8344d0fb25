/*
 * Turns cheats into writes to the shared values and events; a level of -3 is passed on as 0.
 */
#include "core/debug/debug_controller.h"

#include "core/events/game_events.h"
#include "core/values/game_values.h"

namespace dorvent::core {

void DebugController::SetLevel(int level) {
  Values().playerLevel.SetMyValue(std::max(level, 0));
}

void DebugController::FireGameSuccess() {
  Events().OnGameSuccess.RaiseEmpty();
}

}  // namespace dorvent::core
