/*
 * Gives every caller the channel set that Shared holds for GameEvents.
 */
#include "core/events/game_events.h"

#include "engine/scene/shared.h"

namespace dorvent::core {

GameEvents& Events() {
  return Shared<GameEvents>();
}

}  // namespace dorvent::core
