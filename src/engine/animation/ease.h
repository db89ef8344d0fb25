#pragma once

#include <cstdint>

#include "engine/namespace.h"

namespace dorvent::engine {

/// How a movement is spread over its time. "In" starts slowly, "Out" ends slowly. Back and Elastic
/// leave [0, 1] on the way.
enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  InQuint,
  OutQuint,
  InOutQuint,
  // Flashes between start and end, five times each way and ending at the end: reaching further
  // each time, settling down, or both; plain `Flash` goes all the way each time.
  InFlash,
  OutFlash,
  InOutFlash,
  Flash,
};

/// The progress at time fraction `t`: exactly 0 at or below 0, and exactly 1 at or above 1.
float Evaluate(Ease ease, float t);

}  // namespace dorvent::engine
