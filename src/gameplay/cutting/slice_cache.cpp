#include "gameplay/cutting/slice_cache.h"

#include "engine/geometry/mesh_tools.h"
#include "engine/geometry/slicer.h"

namespace dorvent::gameplay {
namespace {

constexpr std::size_t kMaxEntries = 96;
/// Planes this close give halves that nobody could tell apart.
constexpr float kSamePlane = 0.02f;

SliceCache::Half MakeHalf(MeshPtr mesh, float side) {
  SliceCache::Half half{mesh, HullPoints(*mesh), side};
  // Off screen, the renderer's work for a half is nearly all in its shadow, which can only fall
  // into sight at its edges: a half of an orange has 206 triangles, its hull 24.
  Mesh hull = HullMesh(half.hull);
  if (!hull.indices.empty() && hull.indices.size() < mesh->indices.size()) {
    half.shadowStandIn = std::make_shared<Mesh>(std::move(hull));
  }
  return half;
}

}  // namespace

std::vector<SliceCache::Half> SliceCache::Slice(const MeshPtr& mesh, Vec3 point, Vec3 normal) {
  normal = Normalized(normal);
  const Vec4 plane(normal, glm::dot(normal, point));
  for (const Entry& entry : entries_) {
    if (entry.mesh == mesh && glm::distance(entry.plane, plane) < kSamePlane) return entry.halves;
  }

  std::vector<Half> halves;
  if (std::optional<Halves> cut = engine::Slice(*mesh, point, normal)) {
    halves = {MakeHalf(std::make_shared<Mesh>(std::move(cut->front)), 1),
              MakeHalf(std::make_shared<Mesh>(std::move(cut->back)), -1)};
  } else {
    halves = {MakeHalf(mesh, glm::dot(mesh->bounds.center() - point, normal) < 0 ? -1 : 1)};
  }
  entries_.push_front({mesh, plane, halves});
  if (entries_.size() > kMaxEntries) entries_.pop_back();
  return halves;
}

}  // namespace dorvent::gameplay
