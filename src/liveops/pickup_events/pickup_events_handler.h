#pragma once

#include "engine/scene/component.h"

namespace dorvent::liveops {

/// The events' handler in the scene, which the controller holds. It has no operations.
class AbstractPickupEventsHandler : public Component {};

class PickupEventsHandler final : public AbstractPickupEventsHandler {};

}  // namespace dorvent::liveops
