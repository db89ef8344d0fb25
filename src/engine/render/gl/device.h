#pragma once

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/geometry/mesh.h"
#include "engine/render/gl/buffers.h"
#include "engine/render/gl/mirror_cache.h"
#include "engine/render/gl/texture.h"

namespace dorvent::engine::gl {

/// Pixels, from the bottom left corner of what is being drawn into.
struct PixelRect {
  IVec2 origin;
  IVec2 size;

  bool operator==(const PixelRect&) const = default;
};

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// How the next triangles meet what is already drawn.
struct State {
  /// Shaders give premultiplied colour, so an alpha of 0 adds light.
  bool blend = true;
  bool depthTest = false;
  bool depthWrite = false;
  bool cullBack = false;
  bool upsideDown = false;  ///< The projection is mirrored, which turns front faces round.
  std::optional<PixelRect> scissor;
};

/// Owns everything that lives in one OpenGL context. When the context is lost the device is thrown
/// away, and a new one rebuilds each resource at its next use; so keep no GL object elsewhere.
class Device final {
 public:
  /// This context's one T, made from this device at first use: a home for programs and buffers.
  template <class T>
  T& Resource() {
    std::shared_ptr<void>& slot = resources_[typeid(T)];
    if (!slot) slot = std::make_shared<T>(*this);
    return *static_cast<T*>(slot.get());
  }

  /// Uploads the bitmap if it is new or revised. No bitmap gives plain white.
  const Texture& TextureOf(const std::shared_ptr<const Bitmap>& bitmap,
                           Alpha alpha = Alpha::Premultiply);

  void Apply(const State& state);
  /// Draws with the program in use. `instances` is for buffers that have records for them.
  void Draw(const Buffers& buffers, Submesh range, int instances = 1);

  /// Frees the textures of dead bitmaps, now and then hands the memory that the frames freed back
  /// to the system, and returns what was drawn since the last call.
  DrawStats EndFrame();

 private:
  struct Upload {
    Texture texture;
    std::optional<std::uint32_t> revision;
  };

  std::shared_ptr<const Bitmap> white_ =
      std::make_shared<Bitmap>(Bitmap{1, 1, {~0u}, false, false});
  MirrorCache<Bitmap, Upload> textures_;
  std::map<std::type_index, std::shared_ptr<void>> resources_;
  DrawStats stats_;
};

}  // namespace dorvent::engine::gl
