#pragma once

#include <functional>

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

/// Icons are made at their first use and kept for the run; pictures of models are made at their
/// first use and kept while they are shown.
void DrawSprite(Sketch& sketch, const Sprite& sprite, const Area& area, Color color,
                SpriteFit fit = {});
/// The render texture that the sprite is drawn from at that many pixels on its shorter side, made
/// now if need be. Null for a sprite that is neither a picture of models nor a render texture. A
/// picture of models is kept while `keepWhile` holds, as well as while it is shown.
RenderTexturePtr RenderedPicture(const Sprite& sprite, float pixels,
                                 std::function<bool()> keepWhile = {});
/// Once a frame: forgets the pictures of models that have not been shown for a while and need not
/// be kept, which frees them and the models that only they showed.
void DropUnshownPictures();
void DrawGlyph(Sketch& sketch, const GlyphQuad& quad, const Area& area, Color color,
               QuadShading shading);

}  // namespace dorvent::engine::ui
