#pragma once

#include "engine/render/environment.h"
#include "engine/render/gl/device.h"
#include "engine/render/passes/shadow_map.h"

namespace dorvent::engine {

/// How a draw list is lit and where it goes.
struct PassSetup {
  struct Shadows {
    const gl::Texture* map = nullptr;  ///< Null for none.
    ShadowVolume volume;
    bool soft = false;
  };

  /// Even light from over the viewer's shoulder, without fog or shadows.
  static PassSetup Studio(const Viewpoint& view);

  Mat4 ViewProjection(const DrawList& list) const;
  gl::State State(bool opaque) const;

  Lighting lighting;
  Fog fog;
  Shadows shadows;
  float opacity = 1;
  bool upsideDown = false;
  std::optional<gl::PixelRect> scissor;
};

}  // namespace dorvent::engine
