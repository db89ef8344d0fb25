#include "engine/geometry/mesh_tools.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/geometry/section.h"

namespace dorvent::engine {
namespace {

constexpr int kHullDirections = 96;
constexpr std::size_t kMostHullPoints = 64;
/// Of the points' extent: points this near a face's plane lie on it.
constexpr float kHullTolerance = 1e-4f;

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

/// The corners of the convex outline of those of the points that lie on a plane with that normal,
/// anticlockwise about it. Points within the outline, or on its sides, are left out.
std::vector<std::uint32_t> OutlineOnPlane(std::span<const Vec3> points,
                                          std::vector<std::uint32_t> on, Vec3 normal,
                                          float tolerance) {
  const Vec3 across = Normalized(glm::cross(normal, std::abs(normal.x) < 0.9f ? kRight : kUp));
  const Vec3 up = glm::cross(normal, across);
  const auto flat = [&](std::uint32_t i) {
    return Vec2(glm::dot(points[i], across), glm::dot(points[i], up));
  };
  std::ranges::sort(on, [&](std::uint32_t i, std::uint32_t j) {
    const Vec2 p = flat(i);
    const Vec2 q = flat(j);
    return p.x < q.x || (p.x == q.x && p.y < q.y);
  });
  // How far the last point lies to the left of the line from the one before it to the next.
  const auto leftOf = [&](std::uint32_t from, std::uint32_t last, std::uint32_t next) {
    const Vec2 line = flat(next) - flat(from);
    const Vec2 out = flat(last) - flat(from);
    return (line.x * out.y - line.y * out.x) / std::max(glm::length(line), 1e-12f);
  };

  // The lower side from left to right, then the upper side back, each turning left throughout.
  std::vector<std::uint32_t> outline;
  for (int side = 0; side < 2; ++side) {
    const std::size_t start = outline.size();
    for (const std::uint32_t next : on) {
      while (outline.size() >= start + 2 &&
             leftOf(outline[outline.size() - 2], outline.back(), next) >= -tolerance) {
        outline.pop_back();
      }
      outline.push_back(next);
    }
    outline.pop_back();
    std::ranges::reverse(on);
  }
  return outline;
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

  // Kept by components, so that each vertex is measured along all the directions at once.
  struct Directions {
    std::array<float, kHullDirections> x, y, z;
  };
  static const Directions kDirections = [] {
    Directions directions{};
    for (int i = 0; i < kHullDirections; ++i) {
      const Vec3 direction = SpiralDirection(i, kHullDirections);
      directions.x[i] = direction.x;
      directions.y[i] = direction.y;
      directions.z[i] = direction.z;
    }
    return directions;
  }();
  const auto along = [](Vec3 point, int i) {
    return point.x * kDirections.x[i] + point.y * kDirections.y[i] + point.z * kDirections.z[i];
  };

  // How far the mesh reaches in each direction, and the first vertex that reaches so far.
  std::array<float, kHullDirections> whole;
  whole.fill(std::numeric_limits<float>::lowest());
  std::array<std::uint32_t, kHullDirections> outermost{};
  for (std::uint32_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
    const Vec3 at = mesh.vertices[vertex].position;
    for (int i = 0; i < kHullDirections; ++i) {
      const float distance = along(at, i);
      const bool further = distance > whole[i];
      whole[i] = further ? distance : whole[i];
      outermost[i] = further ? vertex : outermost[i];
    }
  }

  // Each new point mends the hull where it falls furthest short of the mesh.
  std::array<float, kHullDirections> chosen;
  chosen.fill(-1e9f);
  std::vector<Vec3> points;
  while (std::ssize(points) < maxPoints) {
    int worst = 0;
    for (int i = 1; i < kHullDirections; ++i) {
      if (whole[i] - chosen[i] > whole[worst] - chosen[worst]) worst = i;
    }
    if (whole[worst] - chosen[worst] <= 0) break;
    const Vec3 point = mesh.vertices[outermost[worst]].position;
    points.push_back(point);
    for (int i = 0; i < kHullDirections; ++i) {
      chosen[i] = std::max(chosen[i], along(point, i));
    }
  }
  return points;
}

Mesh HullMesh(std::span<const Vec3> points) {
  Bounds around;
  for (const Vec3& point : points) {
    around.Include(point);
  }
  const float tolerance = kHullTolerance * glm::length(around.size());
  const std::size_t count = points.size();
  if (count > kMostHullPoints) return {};

  // Every plane through three of the points with all of them on its inner side bears a face.
  // Few points make this the quickest way.
  std::vector<std::uint64_t> faces;  // Which points each lies on, a bit for each.
  std::vector<std::uint32_t> corners(count, ~0u);
  std::vector<std::uint32_t> face;
  std::vector<std::uint32_t> loop;
  Mesh hull;
  hull.vertices.reserve(count);
  hull.indices.reserve(6 * count);
  for (std::size_t a = 0; a < count; ++a) {
    for (std::size_t b = a + 1; b < count; ++b) {
      for (std::size_t c = b + 1; c < count; ++c) {
        const std::uint64_t three = 1ull << a | 1ull << b | 1ull << c;
        if (std::ranges::any_of(faces, [&](std::uint64_t on) { return (on & three) == three; })) {
          continue;
        }
        // Heights along this normal are scaled by its length.
        const Vec3 normal = glm::cross(points[b] - points[a], points[c] - points[a]);
        const float scale = glm::length(normal);
        if (scale <= tolerance * tolerance) continue;
        const float near = tolerance * scale;
        const float offset = glm::dot(normal, points[a]);
        bool above = false;
        bool below = false;
        std::uint64_t on = 0;
        for (std::size_t i = 0; i < count && !(above && below); ++i) {
          const float height = glm::dot(normal, points[i]) - offset;
          above = above || height > near;
          below = below || height < -near;
          if (std::abs(height) <= near) on |= 1ull << i;
        }
        if (above && below) continue;
        faces.push_back(on);

        // Most faces are triangles; the others need their outline.
        const Vec3 outward = (above ? -normal : normal) / scale;
        face.clear();
        for (std::size_t i = 0; i < count; ++i) {
          if (on >> i & 1) face.push_back(static_cast<std::uint32_t>(i));
        }
        if (face.size() == 3) {
          if (above) std::swap(face[1], face[2]);
        } else {
          face = OutlineOnPlane(points, std::move(face), outward, tolerance);
        }
        loop.clear();
        for (const std::uint32_t i : face) {
          if (corners[i] == ~0u) {
            corners[i] = static_cast<std::uint32_t>(hull.vertices.size());
            hull.vertices.push_back({.position = points[i]});
            hull.bounds.Include(points[i]);
          }
          loop.push_back(corners[i]);
        }
        for (std::size_t i = 1; i + 1 < loop.size(); ++i) {
          hull.indices.insert(hull.indices.end(), {loop[0], loop[i], loop[i + 1]});
        }
      }
    }
  }
  if (hull.indices.size() < 12 || Volume(hull) <= 0) return {};

  const Vec3 middle = hull.bounds.center();
  for (Vertex& vertex : hull.vertices) {
    vertex.normal = Normalized(vertex.position - middle);
  }
  hull.submeshes = {{0, static_cast<std::uint32_t>(hull.indices.size())}};
  return hull;
}

}  // namespace dorvent::engine
