#pragma once

#include "core/events/game_event.h"
#include "engine/scene/template.h"

namespace dorvent::bonus {

/// The wheel level's events, which the level's controller raises.
struct WheelLevelEvents {
  core::GameEvent* hit = nullptr;
  core::GameEvent* won = nullptr;
};

/// The wheel level: its fairground and track, the wheel on its stand with a prize or a miss on
/// each segment, the win effect, the bounds that put a lost knife back at its start, and the
/// camera that frames the start and the wheel.
Template WheelLevel(WheelLevelEvents events);

}  // namespace dorvent::bonus
