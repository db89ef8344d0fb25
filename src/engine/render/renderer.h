#pragma once

#include <filesystem>
#include <memory>

#include "engine/geometry/bitmap.h"
#include "engine/render/environment.h"
#include "engine/render/gl/device.h"
#include "engine/render/quality.h"
#include "engine/render/render_texture.h"

namespace dorvent::engine {

/// Draws the running engine's scenes and canvases. It is the only thing that needs OpenGL: a
/// context must be current from its construction to its destruction.
class Renderer final {
 public:
  Renderer();
  ~Renderer();

  /// Draws one frame into the default framebuffer, whose size must be Screen::WindowSize. It
  /// changes nothing in the game.
  void Draw();
  /// Draws a scene with nothing in it, at that quality and within that part of the window, so that
  /// the driver makes its targets and programs ready before the first frame needs them. It reads
  /// nothing of the game, so it can run on another thread while the context is current there. The
  /// default framebuffer's picture is undefined after it.
  void Prepare(const Environment& environment, const QualityProfile& quality,
               gl::PixelRect viewport);
  /// Waits until the GPU has finished, for timing.
  void Finish();
  /// The last frame; call it before the buffers are swapped.
  Bitmap ReadBack() const;
  /// The picture of a render texture, top row first, with premultiplied alpha and clear where
  /// nothing was captured. It is drawn anew; whatever was being drawn into stays bound.
  Bitmap ReadBack(const std::shared_ptr<const RenderTexture>& texture);
  /// Call once a new context is current, before anything else uses it.
  void OnContextReplaced();

  /// Of the last frame.
  const gl::DrawStats& stats() const { return stats_; }

 private:
  std::unique_ptr<gl::Device> device_;
  IVec2 size_;
  gl::DrawStats stats_;
};

/// Makes the folder if need be. Throws std::runtime_error if the file cannot be written.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace dorvent::engine
