#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/buffers.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace dorvent::engine {

/// The box of sunlight that holds the near part of a view.
struct ShadowVolume {
  /// The box keeps its size while the camera travels, and moves in whole texels, so that the edges
  /// of shadows do not crawl.
  static ShadowVolume Around(const Viewpoint& view, float aspect, float distance, Vec3 toSun,
                             int mapSize);

  Mat4 viewProjection;
  Vec3 toSun;
  int mapSize = 0;
  float texel = 0;  ///< Its longer side, in units.
};

/// The depth of everything that casts a shadow, as the sun sees it.
class ShadowMap final {
 public:
  explicit ShadowMap(gl::Device& device);

  /// Leaves its own target bound.
  const gl::Texture& Draw(const DrawList& list, const ShadowVolume& volume);

 private:
  /// Puts the far depth back into the blocks that the last map wrote to, and only those: the rest
  /// still holds it. Clearing the whole map costs the software renderer more than its casters do.
  void Sweep(int blocks);

  gl::Device& device_;
  gl::Program program_;
  std::optional<gl::Target> target_;
  std::optional<gl::Buffers> sweep_;
  std::vector<std::uint8_t> written_;  ///< The blocks that the last map wrote to, row by row.
  std::vector<Vec3> sweepCorners_;
  std::vector<std::uint32_t> sweepIndices_;
};

}  // namespace dorvent::engine
