#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/gl/program.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/paint/sketch.h"

namespace dorvent::engine::ui {

/// Puts sketches on the screen. Canvases that are drawn one after another share one sketch, and so
/// their draw calls. It is a resource of the GL device.
class Painter final {
 public:
  explicit Painter(gl::Device& device);

  /// The sketch to add to. What it holds is drawn first if that needs another depth test.
  Sketch& SketchFor(DrawContext& context, bool depthTest);
  void Flush(DrawContext& context);

 private:
  void Use(Paint::Kind kind);
  const gl::Texture* TextureFor(DrawContext& context, const Paint& paint);

  /// A texture kept up to date with one of the glyph atlas's sheets: it holds the only copy of
  /// their texels.
  struct SheetTexture {
    gl::Texture texture;
    int height = 0;
  };
  static const gl::Texture& Refreshed(SheetTexture& uploaded, GlyphSheet& sheet);

  gl::Program program_;  ///< Flat colour, glyphs and pictures alike.
  gl::Buffers buffers_;
  SheetTexture glyphFields_;
  SheetTexture glyphPictures_;

  std::optional<Sketch> sketch_;
  bool depthTest_ = false;
};

}  // namespace dorvent::engine::ui
