#pragma once

#include "engine/render/gl/target.h"
#include "engine/render/passes/pass_setup.h"
#include "engine/render/render_texture.h"

namespace dorvent::engine {

/// Draws things apart from the scene, for the interface.
class StudioPass final {
 public:
  explicit StudioPass(gl::Device& device) : device_(device) {}

  /// Into the bound target and viewport, whose depth must be clear.
  void Draw(const DrawList& list, const PassSetup& setup);
  const gl::Texture& TextureOf(const std::shared_ptr<const RenderTexture>& texture);
  /// Its picture in memory, alpha premultiplied. The bound target and viewport stay as they are.
  Bitmap ReadBack(const std::shared_ptr<const RenderTexture>& texture);
  void DropDead() { pictures_.DropDead(); }

 private:
  struct Picture {
    std::optional<gl::Texture> texture;
    std::uint32_t revision = 0;
  };

  Bitmap Render(const RenderTexture& texture);

  gl::Device& device_;
  gl::MirrorCache<RenderTexture, Picture> pictures_;
  /// Where a picture is drawn before it is averaged, only while it is.
  std::optional<gl::Target> large_;
};

}  // namespace dorvent::engine
