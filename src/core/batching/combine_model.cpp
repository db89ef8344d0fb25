/*
 * Turns parts of rendered meshes into free-standing surfaces, and joins surfaces of one material
 * into the mesh of a single renderer. BakeSurface puts place and tint into the vertices, so that
 * CombineModel can join its results without knowing their renderers.
 */
#include "core/batching/combine_model.h"

#include <fmt/format.h>

#include "engine/geometry/mesh_tools.h"
#include "engine/render/mesh_renderer.h"

namespace dorvent::core {
namespace {

constexpr std::uint32_t kUnused = ~0u;

std::string Describe(const Material& material) {
  return fmt::format("{:08x}{}", material.color.Packed(), material.texture ? " textured" : "");
}

}  // namespace

Mesh BakeSurface(const MeshRenderer& renderer, std::size_t submesh) {
  const Mesh& whole = *renderer.mesh;
  // An index past the last submesh throws here.
  const Submesh range = whole.submeshes.at(submesh);
  Mesh surface{.submeshes = {{0, range.indexCount}}};
  std::vector<std::uint32_t> renumbered(whole.vertices.size(), kUnused);
  for (const auto index : std::span(whole.indices).subspan(range.firstIndex, range.indexCount)) {
    // Each used vertex is copied once, at its first use: indices 7, 9, 7 become 0, 1, 0.
    if (renumbered[index] == kUnused) {
      renumbered[index] = static_cast<std::uint32_t>(surface.vertices.size());
      Vertex& vertex = surface.vertices.emplace_back(whole.vertices[index]);
      vertex.color = (Color::Unpack(vertex.color) * renderer.tint).Packed();
      surface.bounds.Include(vertex.position);
    }
    surface.indices.push_back(renumbered[index]);
  }
  // Combining a single placed mesh applies the world matrix to it. Append and Rebuild pass no
  // matrix, since their surfaces are already in world space.
  const PlacedMesh placed{&surface, renderer.object().worldMatrix()};
  return CombineMeshes({&placed, 1});
}

CombineModel::CombineModel(MaterialPtr material)
    : material_(std::move(material)),
      meshRenderer(NewObject("Combined mesh for material " + Describe(*material_))
                       .Add<MeshRenderer>(std::make_shared<Mesh>(), std::vector{material_})) {}

// Builds a whole new mesh each time, so the cost grows with what is already shown.
void CombineModel::Append(const Mesh& surface) {
  const PlacedMesh parts[] = {{meshRenderer->mesh.get()}, {&surface}};
  meshRenderer->mesh = std::make_shared<Mesh>(CombineMeshes(parts));
}

void CombineModel::Rebuild(std::span<const Mesh> surfaces) {
  std::vector<PlacedMesh> parts;
  for (const Mesh& surface : surfaces)
    parts.push_back({&surface});
  meshRenderer->mesh = std::make_shared<Mesh>(CombineMeshes(parts));
}

void CombineModel::Destroy() {
  if (meshRenderer) meshRenderer->object().Destroy();
}

}  // namespace dorvent::core
