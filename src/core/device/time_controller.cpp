/*
 * Reads LocalNow(), as TimeTools does, so both follow the same clock.
 */
#include "core/device/time_controller.h"

#include "engine/scene/device.h"

namespace dorvent::core {

DateTime TimeController::GetCurrentLocalTime() {
  return LocalNow();
}

}  // namespace dorvent::core
