#pragma once

#include "engine/ui/paint/sketch.h"

namespace dorvent::engine {
struct GlyphQuad;
}

namespace dorvent::engine::ui {

struct SpriteFit {
  bool keepAspect = true;
  bool silhouette = false;
};

/// Icons and pictures of models are made at their first use and kept for the run.
void DrawSprite(Sketch& sketch, const Sprite& sprite, const Area& area, Color color,
                SpriteFit fit = {});
void DrawGlyph(Sketch& sketch, const GlyphQuad& quad, const Area& area, Color color,
               QuadShading shading);

}  // namespace dorvent::engine::ui
