#pragma once

#include <memory>

#include "engine/namespace.h"
#include "platform/device.h"

namespace dorvent::engine {

/// Gives the run its device, before anything has asked for one. A device may serve one run after
/// another, as a phone does.
void UseDevice(std::shared_ptr<platform::Device> device);

/// The run's device: a simulated one, in memory, unless UseDevice gave another.
platform::Device& TheDevice();

/// Committed at the end of every frame, and at once after the pause and quit callbacks.
platform::Preferences& Prefs();

/// The wall clock's time in the local zone.
DateTime LocalNow();

}  // namespace dorvent::engine
