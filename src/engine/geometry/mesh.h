#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace dorvent::engine {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  std::uint32_t color = 0xffffffff;  ///< As Color::Packed gives it.
};

/// A run of indices drawn with one material.
struct Submesh {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// Indexed triangles, wound so that cross(b - a, c - a) points outward. A mesh never changes once
/// it is shared.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Submesh> submeshes;
  Bounds bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace dorvent::engine
