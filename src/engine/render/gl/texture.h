#pragma once

#include <cstdint>

#include "engine/geometry/bitmap.h"
#include "engine/math/math.h"

namespace dorvent::engine::gl {

/// What happens to a bitmap's colours on their way to the GPU.
enum class Alpha {
  Premultiply,  ///< For pictures, which then filter without fringes.
  Keep,         ///< For data, and for large bitmaps that change often.
};

class Texture final {
 public:
  enum class Format { Color, Shadow };

  Texture();
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  void Upload(const Bitmap& bitmap, Alpha alpha);
  /// Replaces some rows of what was uploaded from a bitmap of the same size, keeping their alpha.
  void UploadRows(const Bitmap& bitmap, int first, int count);
  /// Makes it rows of texels, top row first, without mipmaps: of one byte each, read as white
  /// with that alpha, or of four, read as they are. The texels of the rectangle `kept` from the
  /// top left corner of what it held before, of the same kind, are copied on the GPU; the rest is
  /// undefined.
  void ResizeTexels(IVec2 size, int bytesPerTexel, IVec2 kept = {});
  /// Replaces a rectangle of what ResizeTexels made, with rows of texels of its kind.
  void UploadTexels(IVec2 at, IVec2 size, int bytesPerTexel, const std::uint8_t* texels);
  /// Makes room for something to be drawn into it.
  void Allocate(IVec2 size, Format format);
  void Bind(int unit) const;

  unsigned id() const { return id_; }

 private:
  unsigned id_ = 0;
};

}  // namespace dorvent::engine::gl
