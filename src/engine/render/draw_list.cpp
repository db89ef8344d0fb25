#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>

namespace dorvent::engine {
namespace {

/// The sine of the sun's elevation below which casters keep the whole reach.
constexpr float kLowestSunForDrop = 0.1f;
/// A mesh in sight whose radius is less than this share of half the picture's height casts its
/// shadow from its stand-in too. Its outline in the shadow map is then within a texel of the
/// stand-in's, and where the stand-in's flat faces shade the mesh's own side that turns from the
/// sun a little otherwise than the mesh would, that is a pixel or two.
constexpr float kSmallInSight = 0.15f;

}  // namespace

DrawList::DrawList(const Viewpoint& viewpoint, float aspect)
    : viewpoint(viewpoint),
      forward(viewpoint.rotation * kForward),
      viewProjection(viewpoint.ViewProjection(aspect)),
      frustum(viewProjection) {}

void DrawList::AddMesh(const MeshPtr& mesh, std::span<const MaterialPtr> materials,
                       const Mat4& matrix, const MeshOptions& options) {
  if (!mesh || mesh->bounds.empty() || materials.empty()) return;
  const bool seen = frustum.Touches(mesh->bounds, matrix);
  const bool shadowed = shadowFrustum && shadowFrustum->Touches(mesh->bounds, matrix);
  if (!seen && !shadowed) return;
  if (glm::determinant(glm::mat3(matrix)) == 0) return;

  const Bounds bounds = mesh->bounds.Transformed(matrix);
  const float depth = DepthOf(bounds.center());
  const float radius = glm::length(bounds.size()) * 0.5f;
  const bool near = shadowed && depth - radius < shadowDistance;
  const bool casts =
      near && options.castsShadow && (seen || frustum.TouchesSwept(bounds, shadowReach));

  const bool small = seen && radius < kSmallInSight * viewpoint.HalfHeightAt(depth);
  const bool standsIn = options.shadowStandIn && (!seen || small);
  bool standInCasts = false;
  for (std::size_t i = 0; i < mesh->submeshes.size(); ++i) {
    const MaterialPtr& shared = materials[std::min(i, materials.size() - 1)];
    if (!shared || mesh->submeshes[i].indexCount == 0) continue;
    Material material = *shared;
    material.color = material.color * options.tint;
    if (options.tint.a < 1 && material.blend == Blend::Opaque) material.blend = Blend::Alpha;
    const bool opaque = material.blend == Blend::Opaque;
    if (!opaque && material.color.a <= 0) continue;
    if (!seen && !(casts && opaque)) continue;
    if (standsIn) {
      standInCasts = standInCasts || (casts && opaque);
      if (!seen) continue;
    }
    const bool receives = near && material.lit;
    meshes.push_back({mesh, i, matrix, std::move(material), options.order, depth, radius, seen,
                      casts && opaque && !standsIn, receives});
  }
  if (standInCasts) {
    meshes.push_back(
        {options.shadowStandIn, 0, matrix, {}, options.order, depth, radius, false, true, false});
  }
}

void DrawList::DropCastersBelowReceivers() {
  const Vec3 beam = glm::length(shadowReach) > 0 ? Normalized(shadowReach) : Vec3();
  // A shadow falls the more steeply the higher the sun; under a low one, the reach holds.
  if (beam.y > -kLowestSunForDrop) return;
  float lowest = std::numeric_limits<float>::infinity();
  for (const MeshItem& item : meshes) {
    if (item.seen && item.receivesShadow) {
      lowest = std::min(lowest, item.mesh->bounds.Transformed(item.matrix).min.y);
    }
  }
  const float reach = glm::length(shadowReach);
  std::erase_if(meshes, [&](const MeshItem& item) {
    if (item.seen || !item.castsShadow) return false;
    const Bounds bounds = item.mesh->bounds.Transformed(item.matrix);
    // How far along the beam its highest point has to go to come down to the lowest receiver.
    const float fall = std::clamp((bounds.max.y - lowest) / -beam.y, 0.0f, reach);
    return !frustum.TouchesSwept(bounds, beam * fall);
  });
}

void DrawList::BeginEffect(std::shared_ptr<const Bitmap> texture, Vec3 position, int order) {
  const Submesh range{static_cast<std::uint32_t>(effectIndices.size()), 0};
  effects.push_back({std::move(texture), range, order, DepthOf(position)});
}

void DrawList::AddStrip(std::span<const EffectVertex> pairs) {
  const auto first = static_cast<std::uint32_t>(effectVertices.size());
  effectVertices.insert(effectVertices.end(), pairs.begin(), pairs.end());
  for (std::uint32_t i = first; i + 3 < effectVertices.size(); i += 2) {
    effectIndices.insert(effectIndices.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
    effects.back().range.indexCount += 6;
  }
}

std::uint32_t EffectColor(Color color, Blend blend) {
  const float alpha = Clamp01(color.a);
  return (color * alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha).Packed();
}

}  // namespace dorvent::engine
