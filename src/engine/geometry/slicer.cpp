#include "engine/geometry/slicer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/geometry/section.h"
#include "engine/geometry/triangulate.h"
#include "engine/math/color.h"

namespace dorvent::engine {
namespace {

/// As fractions of the mesh's diagonal: the thinnest half worth making, how near the plane a vertex
/// lies on it, and how far a cut face stands out from one that it overlaps.
constexpr float kThinnestHalf = 1e-3f;
constexpr float kOnPlane = 1e-5f;
constexpr float kLayerLift = 2.5e-4f;
constexpr int kMaxLayer = 8;
constexpr std::uint32_t kUnused = 0xffffffff;

/// One of the two meshes being made.
class Half final {
 public:
  Half(const Mesh& source, const std::vector<bool>& onPlane)
      : source_(source), onPlane_(onPlane), copies_(source.vertices.size(), kUnused) {
    mesh.solids = source.solids;
    mesh.vertices.reserve(source.vertices.size());
    mesh.indices.reserve(source.indices.size());
  }

  std::uint32_t Add(const Vertex& vertex) {
    mesh.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
  }

  /// The copy of a vertex of the source. One that lies on the plane is a vertex of the cut too.
  std::uint32_t Keep(std::uint32_t sourceIndex, std::uint16_t solid) {
    std::uint32_t& copy = copies_[sourceIndex];
    if (copy != kUnused) return copy;
    copy = Add(source_.vertices[sourceIndex]);
    if (onPlane_[sourceIndex]) onCut_.emplace_back(copy, solid);
    return copy;
  }

  /// Adds a vertex that lies on the plane.
  std::uint32_t AddOnCut(const Vertex& vertex, std::uint16_t solid) {
    onCut_.emplace_back(Add(vertex), solid);
    return onCut_.back().first;
  }

  /// Leaves out one that a vertex on the plane has flattened.
  void AddTriangle(std::array<std::uint32_t, 3> corners, std::uint16_t solid) {
    const auto& [a, b, c] = corners;
    if (a == b || b == c || c == a) return;
    mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
    mesh.submeshes.back().indexCount += 3;
    if (!mesh.solids.empty()) mesh.solidOfTriangle.push_back(solid);
  }

  void BeginSubmesh() { mesh.submeshes.push_back({std::uint32_t(mesh.indices.size()), 0}); }

  void Finish(const std::vector<int>& layerOfSolid, Vec3 liftPerLayer) {
    for (const auto& [index, solid] : onCut_) {
      mesh.vertices[index].position += liftPerLayer * static_cast<float>(layerOfSolid[solid]);
    }
    for (const Vertex& vertex : mesh.vertices) {
      mesh.bounds.Include(vertex.position);
    }
  }

  Mesh mesh;

 private:
  const Mesh& source_;
  const std::vector<bool>& onPlane_;
  std::vector<std::uint32_t> copies_;
  std::vector<std::pair<std::uint32_t, std::uint16_t>> onCut_;
};

class Slicer final {
 public:
  Slicer(const Mesh& mesh, Vec3 normal, std::vector<float> distances, float onPlane)
      : mesh_(mesh),
        normal_(normal),
        axes_(normal),
        distances_(std::move(distances)),
        onPlane_(OnPlane(distances_, onPlane)),
        front_(mesh, onPlane_),
        back_(mesh, onPlane_),
        sections_(std::max<size_t>(mesh.solids.size(), 1)),
        extents_(sections_.size()) {}

  Halves Run(float layerLift) {
    for (const Submesh& submesh : mesh_.submeshes) {
      BeginSubmesh();
      for (std::uint32_t i = 0; i < submesh.indexCount; i += 3) {
        SortTriangle(submesh.firstIndex + i);
      }
    }
    BeginSubmesh();
    for (size_t solid = 0; solid < sections_.size(); ++solid) {
      if (!sections_[solid].empty()) Cap(static_cast<std::uint16_t>(solid));
    }
    const std::vector<int> layers = StackOverlappingCaps();
    front_.Finish(layers, -normal_ * layerLift);
    back_.Finish(layers, normal_ * layerLift);
    return {std::move(front_.mesh), std::move(back_.mesh)};
  }

 private:
  void BeginSubmesh() {
    front_.BeginSubmesh();
    back_.BeginSubmesh();
  }

  /// Vertices on the plane count as behind it. An edge from one of them to the front is cut at that
  /// vertex itself, so that a plane through a row of vertices cuts along the edges between them,
  /// leaving no slivers.
  static std::vector<bool> OnPlane(const std::vector<float>& distances, float onPlane) {
    std::vector<bool> on(distances.size());
    for (size_t i = 0; i < distances.size(); ++i) {
      on[i] = std::abs(distances[i]) < onPlane;
    }
    return on;
  }

  bool InFront(std::uint32_t vertex) const { return distances_[vertex] > 0 && !onPlane_[vertex]; }

  void SortTriangle(std::uint32_t firstIndex) {
    const std::uint16_t solid = mesh_.solids.empty() ? 0 : mesh_.solidOfTriangle[firstIndex / 3];
    std::array<std::uint32_t, 3> corners;
    std::copy_n(&mesh_.indices[firstIndex], 3, corners.begin());
    const auto& [a, b, c] = corners;
    if (InFront(a) == InFront(b) && InFront(a) == InFront(c)) {
      Half& half = InFront(a) ? front_ : back_;
      half.AddTriangle({half.Keep(a, solid), half.Keep(b, solid), half.Keep(c, solid)}, solid);
      return;
    }
    while (InFront(b) != InFront(c)) {
      std::ranges::rotate(corners, corners.begin() + 1);
    }
    Split(a, b, c, solid);
  }

  /// `tip` is alone on its side of the plane.
  void Split(std::uint32_t tip, std::uint32_t b, std::uint32_t c, std::uint16_t solid) {
    Half& near = InFront(tip) ? front_ : back_;
    Half& far = InFront(tip) ? back_ : front_;
    const std::uint32_t nearTip = near.Keep(tip, solid);
    near.AddTriangle({nearTip, Cut(near, tip, b, solid), Cut(near, tip, c, solid)}, solid);
    const std::uint32_t farAb = Cut(far, tip, b, solid);
    far.AddTriangle({farAb, far.Keep(b, solid), far.Keep(c, solid)}, solid);
    far.AddTriangle({farAb, far.Keep(c, solid), Cut(far, tip, c, solid)}, solid);

    // Directed as the back half's cap needs it.
    const Vec3 ab = Crossing(tip, b).position;
    const Vec3 ac = Crossing(tip, c).position;
    sections_[solid].push_back(InFront(tip) ? SectionEdge{ab, ac} : SectionEdge{ac, ab});
  }

  /// The vertex of `half` where the plane cuts the edge.
  std::uint32_t Cut(Half& half, std::uint32_t first, std::uint32_t second, std::uint16_t solid) {
    const std::uint32_t behind = InFront(first) ? second : first;
    if (onPlane_[behind]) return half.Keep(behind, solid);
    return half.AddOnCut(Crossing(first, second), solid);
  }

  /// Always measured from the front, so that both triangles on an edge get the very same position.
  Vertex Crossing(std::uint32_t first, std::uint32_t second) const {
    if (!InFront(first)) std::swap(first, second);
    if (onPlane_[second]) return mesh_.vertices[second];
    const Vertex& a = mesh_.vertices[first];
    const Vertex& b = mesh_.vertices[second];
    const float t = distances_[first] / (distances_[first] - distances_[second]);
    return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)),
            Lerp(a.uv, b.uv, t), Lerp(Color::Unpack(a.color), Color::Unpack(b.color), t).Packed()};
  }

  void Cap(std::uint16_t solid) {
    const std::vector<std::vector<Vec3>> loops = ChainLoops(std::move(sections_[solid]));
    const float handedness = glm::dot(glm::cross(axes_.across, axes_.up), normal_) > 0 ? 1 : -1;
    std::vector<Polygon> polygons;
    Bounds& extent = extents_[solid];
    for (const std::vector<Vec3>& loop : loops) {
      Polygon& polygon = polygons.emplace_back();
      for (Vec3 point : loop) {
        const Vec2 flat = axes_.Flatten(point);
        polygon.push_back({flat.x * handedness, flat.y});
        extent.Include(Vec3(flat, 0));
      }
    }

    const Inside inside = mesh_.solids.empty() ? Inside{} : mesh_.solids[solid];
    const auto frontBase = static_cast<std::uint32_t>(front_.mesh.vertices.size());
    const auto backBase = static_cast<std::uint32_t>(back_.mesh.vertices.size());
    const Vec2 size = glm::max(Vec2(extent.size()), Vec2(1e-6f));
    for (const std::vector<Vec3>& loop : loops) {
      for (Vec3 point : loop) {
        const Vec2 fraction = (axes_.Flatten(point) - Vec2(extent.min)) / size;
        const Vec2 uv = glm::mix(inside.uvMin, inside.uvMax, Vec2(fraction.x, 1 - fraction.y));
        front_.AddOnCut({point, -normal_, uv, inside.color}, solid);
        back_.AddOnCut({point, normal_, uv, inside.color}, solid);
      }
    }

    const std::vector<std::uint32_t> fill = Triangulate(polygons);
    for (size_t i = 0; i < fill.size(); i += 3) {
      const std::uint32_t a = fill[i];
      const std::uint32_t b = fill[i + 1];
      const std::uint32_t c = fill[i + 2];
      back_.AddTriangle({backBase + a, backBase + b, backBase + c}, solid);
      front_.AddTriangle({frontBase + a, frontBase + c, frontBase + b}, solid);
    }
  }

  /// Caps that share a plane would flicker, so each lies one layer above the earlier ones that it
  /// overlaps and differs from.
  std::vector<int> StackOverlappingCaps() const {
    std::vector<int> layers(extents_.size());
    for (size_t later = 1; later < extents_.size(); ++later) {
      const Bounds& above = extents_[later];
      for (size_t earlier = 0; earlier < later && !above.empty(); ++earlier) {
        const Bounds& below = extents_[earlier];
        if (above.min.x >= below.max.x || below.min.x >= above.max.x) continue;
        if (above.min.y >= below.max.y || below.min.y >= above.max.y) continue;
        const Inside& inside = mesh_.solids[later];
        const bool alike = inside == mesh_.solids[earlier] && inside.uvMin == inside.uvMax;
        layers[later] = std::clamp(layers[earlier] + (alike ? 0 : 1), layers[later], kMaxLayer);
      }
    }
    return layers;
  }

  const Mesh& mesh_;
  Vec3 normal_;
  SectionAxes axes_;
  std::vector<float> distances_;
  std::vector<bool> onPlane_;
  Half front_;
  Half back_;
  std::vector<std::vector<SectionEdge>> sections_;
  std::vector<Bounds> extents_;  ///< Of each solid's cap, in flat coordinates.
};

}  // namespace

std::optional<Halves> Slice(const Mesh& mesh, Vec3 planePoint, Vec3 planeNormal) {
  const Vec3 normal = Normalized(planeNormal);
  Bounds bounds;
  std::vector<float> distances;
  distances.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) {
    bounds.Include(vertex.position);
    distances.push_back(glm::dot(vertex.position - planePoint, normal));
  }

  const float diagonal = glm::length(bounds.size());
  const float thinnest = kThinnestHalf * diagonal;
  if (std::ranges::none_of(distances, [=](float distance) { return distance > thinnest; }) ||
      std::ranges::none_of(distances, [=](float distance) { return distance < -thinnest; })) {
    return std::nullopt;
  }
  return Slicer(mesh, normal, std::move(distances), kOnPlane * diagonal).Run(kLayerLift * diagonal);
}

}  // namespace dorvent::engine
