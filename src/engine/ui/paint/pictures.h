#pragma once

#include "engine/render/render_texture.h"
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
/// The render texture that the sprite is drawn from at that many pixels on its shorter side, made
/// now if need be. Null for a sprite that is neither a picture of models nor a render texture.
RenderTexturePtr RenderedPicture(const Sprite& sprite, float pixels);
void DrawGlyph(Sketch& sketch, const GlyphQuad& quad, const Area& area, Color color,
               QuadShading shading);

}  // namespace dorvent::engine::ui
