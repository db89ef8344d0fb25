#include "engine/geometry/mesh_tools.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/geometry/section.h"

namespace dorvent::engine {
namespace {

constexpr int kHullDirections = 96;

void AppendVertices(Mesh& combined, const PlacedMesh& piece) {
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(piece.transform)));
  for (Vertex vertex : piece.mesh->vertices) {
    vertex.position = piece.transform * Vec4(vertex.position, 1);
    vertex.normal = Normalized(normalMatrix * vertex.normal);
    combined.vertices.push_back(vertex);
    combined.bounds.Include(vertex.position);
  }
}

/// Evenly spread over the sphere.
Vec3 SpiralDirection(int index, int count) {
  constexpr float kGoldenAngle = 2.39996323f;
  const float y = 1 - (2 * index + 1.0f) / count;
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(kGoldenAngle * index), y, radius * std::sin(kGoldenAngle * index)};
}

}  // namespace

Mesh CombineMeshes(std::span<const PlacedMesh> pieces) {
  Mesh combined;
  std::vector<std::uint32_t> firstVertex;
  std::vector<size_t> firstSolid;
  size_t submeshCount = 0;
  for (const PlacedMesh& piece : pieces) {
    firstVertex.push_back(static_cast<std::uint32_t>(combined.vertices.size()));
    firstSolid.push_back(combined.solids.size());
    AppendVertices(combined, piece);
    const std::vector<Inside>& solids = piece.mesh->solids;
    combined.solids.insert(combined.solids.end(), solids.begin(), solids.end());
    if (solids.empty()) combined.solids.emplace_back();
    submeshCount = std::max(submeshCount, piece.mesh->submeshes.size());
  }

  for (size_t slot = 0; slot < submeshCount; ++slot) {
    const auto firstIndex = static_cast<std::uint32_t>(combined.indices.size());
    for (size_t p = 0; p < pieces.size(); ++p) {
      const Mesh& mesh = *pieces[p].mesh;
      if (slot >= mesh.submeshes.size()) continue;
      const bool mirrored = glm::determinant(pieces[p].transform) < 0;
      const Submesh& submesh = mesh.submeshes[slot];
      for (size_t i = submesh.firstIndex; i < submesh.firstIndex + submesh.indexCount; i += 3) {
        for (size_t corner : mirrored ? std::array{0, 2, 1} : std::array{0, 1, 2}) {
          combined.indices.push_back(firstVertex[p] + mesh.indices[i + corner]);
        }
        const size_t solid = mesh.solids.empty() ? 0 : mesh.solidOfTriangle[i / 3];
        combined.solidOfTriangle.push_back(static_cast<std::uint16_t>(firstSolid[p] + solid));
      }
    }
    combined.submeshes.push_back({firstIndex, std::uint32_t(combined.indices.size()) - firstIndex});
  }
  return combined;
}

float Volume(const Mesh& mesh) {
  double sixfold = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) {
      return glm::dvec3(mesh.vertices[mesh.indices[i + n]].position);
    };
    sixfold += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
  }
  return static_cast<float>(sixfold / 6);
}

bool IsClosed(const Mesh& mesh) {
  using Key = decltype(PositionKey({}));
  std::vector<std::pair<Key, Key>> edges;
  std::vector<std::pair<Key, Key>> opposites;
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    const Key from = PositionKey(mesh.vertices[mesh.indices[i]].position);
    const Key to = PositionKey(mesh.vertices[mesh.indices[i % 3 == 2 ? i - 2 : i + 1]].position);
    edges.emplace_back(from, to);
    opposites.emplace_back(to, from);
  }
  std::ranges::sort(edges);
  std::ranges::sort(opposites);
  return edges == opposites;
}

std::vector<Vec3> HullPoints(const Mesh& mesh, int maxPoints) {
  if (mesh.vertices.empty()) return {};

  /// How far the mesh, and the points chosen so far, reach in one direction.
  struct Reach {
    Vec3 direction;
    Vec3 outermost;
    float whole = std::numeric_limits<float>::lowest();
    float chosen = -1e9f;
  };
  std::array<Reach, kHullDirections> reaches;
  for (int i = 0; i < kHullDirections; ++i) {
    Reach& reach = reaches[i];
    reach.direction = SpiralDirection(i, kHullDirections);
    for (const Vertex& vertex : mesh.vertices) {
      const float distance = glm::dot(vertex.position, reach.direction);
      if (distance <= reach.whole) continue;
      reach.whole = distance;
      reach.outermost = vertex.position;
    }
  }

  // Each new point mends the hull where it falls furthest short of the mesh.
  const auto shortfall = [](const Reach& reach) { return reach.whole - reach.chosen; };
  std::vector<Vec3> points;
  while (std::ssize(points) < maxPoints) {
    const Reach& worst = *std::ranges::max_element(reaches, {}, shortfall);
    if (shortfall(worst) <= 0) break;
    points.push_back(worst.outermost);
    for (Reach& reach : reaches) {
      reach.chosen = std::max(reach.chosen, glm::dot(points.back(), reach.direction));
    }
  }
  return points;
}

}  // namespace dorvent::engine
