#pragma once

#include <vector>

#include "engine/namespace.h"

namespace dorvent::engine {

/// Adds the sound of a small, warm room, and lengthens `samples` by its tail. Each channel has a
/// slightly different room, which gives width.
void AddReverb(std::vector<float>& samples, float amount, int channel);

}  // namespace dorvent::engine
