#pragma once

#include <span>

#include "engine/render/passes/transparent_pass.h"

namespace dorvent::engine {

/// Draws the world as the context's viewpoint sees it, at the run's quality and in its environment,
/// and leaves it on the screen within the context's viewport.
void DrawScene(const DrawContext& screen, std::span<const PlacedDrawable> drawables);

}  // namespace dorvent::engine
