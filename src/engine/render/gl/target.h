#pragma once

#include "engine/math/color.h"
#include "engine/render/gl/device.h"

namespace dorvent::engine::gl {

/// Something other than the screen to draw into.
class Target final {
 public:
  enum class Kind {
    Picture,       ///< A colour texture alone.
    Scene,         ///< A colour texture with a depth buffer.
    Multisampled,  ///< Colour and depth at four samples a pixel, and no texture.
    Shadow,        ///< A depth texture alone.
  };

  Target(IVec2 size, Kind kind);
  ~Target();
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  /// Sends drawing here, to the whole of it.
  void Bind() const;
  /// Averages the samples into a target of the same size. Leaves the bindings undefined.
  void ResolveInto(const Target& other) const;
  /// The colour of a Picture or Scene target, row 0 first, alpha premultiplied. Leaves the read
  /// binding undefined.
  Bitmap ReadPixels() const;

  IVec2 size() const { return size_; }
  Kind kind() const { return kind_; }
  Texture& texture() { return texture_; }

 private:
  IVec2 size_;
  Kind kind_;
  Texture texture_;
  unsigned framebuffer_ = 0;
  unsigned color_ = 0;
  unsigned depth_ = 0;
};

/// Makes `slot` hold a target of that size and kind, keeping the one it has if that fits.
Target& Ensure(std::optional<Target>& slot, IVec2 size, Target::Kind kind);

void SetViewport(PixelRect viewport);
/// Sends drawing to the default framebuffer.
void BindScreen(PixelRect viewport);
/// Clears the depth, and the colour if one is given, of the bound target or a part of it.
void Clear(Device& device, std::optional<Color> color, std::optional<PixelRect> part = {});
/// Clears the colour alone of the whole bound target.
void ClearColor(Device& device, Color color);

/// Puts the bound framebuffer and the viewport back at the end of its scope.
class TargetScope final {
 public:
  TargetScope();
  ~TargetScope();
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;

 private:
  int framebuffer_ = 0;
  int viewport_[4] = {};
};

}  // namespace dorvent::engine::gl
