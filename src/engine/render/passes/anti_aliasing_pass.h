#pragma once

#include <optional>

#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/render/quality.h"

namespace dorvent::engine {

/// Gives the scene somewhere to be drawn, and brings it to the screen with its edges smoothed.
class AntiAliasingPass final {
 public:
  explicit AntiAliasingPass(gl::Device& device);

  /// Binds what the scene is to be drawn into, and returns its viewport there.
  gl::PixelRect Begin(AntiAliasing method, gl::PixelRect screen);
  /// Leaves the screen bound.
  void End(AntiAliasing method, gl::PixelRect screen);

 private:
  gl::Device& device_;
  gl::Buffers triangle_;
  std::optional<gl::Target> scene_;
  std::optional<gl::Target> resolved_;
  std::optional<gl::Program> copy_;
  std::optional<gl::Program> filter_;
};

}  // namespace dorvent::engine
