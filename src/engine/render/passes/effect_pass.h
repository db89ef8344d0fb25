#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/passes/pass_setup.h"

namespace dorvent::engine {

/// Draws the unlit triangles of particles, trails and lines.
class EffectPass final {
 public:
  explicit EffectPass(gl::Device& device);

  /// Buffers whose position, texture coordinate and colour are at locations 0 to 2.
  static std::unique_ptr<gl::Buffers> MakeBuffers();

  /// Must come before the list's effects are drawn.
  void Upload(const DrawList& list);
  /// Draws items that share a texture, in their order.
  void Draw(std::span<const EffectItem* const> items, const DrawList& list, const PassSetup& setup);

 private:
  gl::Device& device_;
  gl::Program program_;
  std::unique_ptr<gl::Buffers> buffers_ = MakeBuffers();
  std::vector<std::uint32_t> indices_;
};

}  // namespace dorvent::engine
