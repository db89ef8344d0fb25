#pragma once

#include <optional>

#include "engine/render/environment.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"
#include "engine/render/viewpoint.h"

namespace dorvent::engine {

/// Fills whatever the opaque meshes left uncovered. The sky is made of coloured triangles, which
/// cost far less than working it out for each pixel.
class SkyPass final {
 public:
  explicit SkyPass(gl::Device& device);

  /// The target must have been cleared to the sky's horizon colour.
  void Draw(const Sky& sky, Viewpoint view, float aspect);

 private:
  gl::Device& device_;
  gl::Program program_;
  std::unique_ptr<gl::Buffers> buffers_;
  std::optional<Sky> built_;
  Submesh range_;
};

}  // namespace dorvent::engine
