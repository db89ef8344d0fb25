#pragma once

#include "engine/scene/template.h"

namespace dorvent::core {

/// Has one frame of a sample scene drawn behind the boot screen, so that the renderer compiles its
/// shaders then rather than at the player's first cut. It is gone a frame later, with its camera.
Template ShaderWarmUp();

}  // namespace dorvent::core
