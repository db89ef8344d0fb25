#pragma once

#include <span>

#include "engine/render/drawable.h"
#include "engine/render/passes/pass_setup.h"

namespace dorvent::engine {

struct PlacedDrawable {
  Drawable* drawable = nullptr;
  Drawable::Placement placement;
};

/// Draws the list's blended meshes and effects, and the drawables among them, by order and then
/// from far to near. Neighbours that can share a draw call do. Drawables need the context.
void DrawTransparent(gl::Device& device, const DrawList& list, const PassSetup& setup,
                     std::span<const PlacedDrawable> drawables = {},
                     DrawContext* context = nullptr);

}  // namespace dorvent::engine
