#pragma once

#include <memory>

#include "engine/render/gl/device.h"
#include "engine/render/viewpoint.h"

namespace dorvent::engine {

class Object;
class RenderTexture;

/// What a Drawable draws with. The GL viewport is already set to `viewport`.
struct DrawContext {
  gl::Device& device;
  gl::PixelRect viewport;  ///< The screen within the framebuffer, without the side bars.
  Viewpoint viewpoint;     ///< The main camera, as drawn.
  Mat4 viewProjection;

  // Both calls below change the program, the State and the textures of units 0 and 1, and leave
  // the framebuffer and the viewport as they were.

  /// Draws the meshes, particles, trails and lines under `root` at once, in studio light and over
  /// whatever is there. `view` is in world space; `rect` and `clip` are in the framebuffer's
  /// pixels.
  void DrawSubtree(const Object& root, const Viewpoint& view, gl::PixelRect rect,
                   std::optional<gl::PixelRect> clip = {}, float opacity = 1);

  /// The texture's picture, drawn now if it has changed: premultiplied, with (0, 0) at its top
  /// left.
  const gl::Texture& TextureOf(const std::shared_ptr<const RenderTexture>& texture);
};

/// Implemented by components that draw themselves, such as canvases. The renderer finds those on
/// active objects.
class Drawable {
 public:
  enum class Pass {
    Hidden,
    World,  ///< Among the transparent things, far to near, with the scene's depth to test against.
    Overlay,  ///< After the scene.
  };

  struct Placement {
    Pass pass = Pass::Hidden;
    int order = 0;            ///< Lower first; in the world it counts for more than distance.
    Vec3 position;            ///< In the world pass, what its distance is measured to.
    bool hidesScene = false;  ///< It fills the screen, so the scene need not be drawn.
    bool needsScene = false;  ///< The scene is drawn even if another hides it.
  };

  virtual Placement placement() const = 0;
  /// Must set all the GL state that it needs, and change nothing in the scene.
  virtual void Draw(DrawContext& context) = 0;
  /// Called on the last of a run of drawables, so that they can share draw calls.
  virtual void Flush(DrawContext&) {}

 protected:
  ~Drawable() = default;
};

}  // namespace dorvent::engine
