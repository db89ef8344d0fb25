#pragma once

#include <vector>

#include "engine/audio/score.h"

namespace dorvent::engine {

class Random;

/// One note from its start until it has died away, at kSampleRate.
std::vector<float> RenderNote(const Instrument& instrument, float length, float transpose,
                              Random& random);

}  // namespace dorvent::engine
