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

/// How the cut face of one closed solid looks: its colour, and the rectangle of the cap material's
/// texture that is stretched over it.
struct Inside {
  std::uint32_t color = 0xffffffff;
  Vec2 uvMin{0, 0};
  Vec2 uvMax{1, 1};

  bool operator==(const Inside&) const = default;
};

/// Indexed triangles, wound so that cross(b - a, c - a) points outward. A mesh never changes once
/// it is shared.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Submesh> submeshes;
  Bounds bounds;

  /// One for each closed solid; where solids overlap, the later shows in a cut. A mesh without any
  /// counts as one solid.
  std::vector<Inside> solids;
  /// Each triangle's index into `solids`; empty when that is.
  std::vector<std::uint16_t> solidOfTriangle;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace dorvent::engine
