/*
 * Gives every caller the same shared GameValues object.
 */
#include "core/values/game_values.h"

#include "engine/scene/shared.h"

namespace dorvent::core {

GameValues& Values() {
  return Shared<GameValues>();
}

}  // namespace dorvent::core
