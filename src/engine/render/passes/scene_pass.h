#pragma once

#include <span>

#include "engine/render/environment.h"
#include "engine/render/passes/transparent_pass.h"
#include "engine/render/quality.h"

namespace dorvent::engine {

/// Draws the world as the context's viewpoint sees it, at the run's quality and in its environment,
/// and leaves it on the screen within the context's viewport.
void DrawScene(const DrawContext& screen, std::span<const PlacedDrawable> drawables);

/// What a scene is drawn in.
struct SceneSettings {
  const Environment& environment;
  const QualityProfile& quality;
  const Lighting& lighting;
};

/// Draws a world with nothing in it, as DrawScene would in those settings: the same passes, with
/// the same targets and programs. Reads nothing of the running game.
void DrawEmptyScene(const DrawContext& screen, const SceneSettings& settings);

}  // namespace dorvent::engine
