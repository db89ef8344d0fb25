/*
 * Hands a mesh and its materials to the draw list, and lets a renderer change a material without
 * touching others that share it.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace dorvent::engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials)
    : mesh(std::move(mesh)), materials(std::move(materials)) {}

const MaterialPtr& MeshRenderer::OwnMaterial(std::size_t index) {
  MaterialPtr& material = materials.at(index);
  // An expired copy locks to null and so would match a null material, which is why null is tested
  // before Owns.
  if (!material || !Owns(material)) {
    material = std::make_shared<Material>(material ? *material : Material());
    std::erase_if(copies_, [](const auto& copy) { return copy.expired(); });
    copies_.push_back(material);
  }
  return material;
}

bool MeshRenderer::Owns(const MaterialPtr& material) const {
  return std::ranges::any_of(copies_, [&](const auto& copy) { return copy.lock() == material; });
}

Bounds MeshRenderer::bounds() const {
  if (!mesh || mesh->bounds.empty()) return {};
  return mesh->bounds.Transformed(object().worldMatrix());
}

void MeshRenderer::AddTo(DrawList& list) const {
  list.AddMesh(mesh, materials, object().drawnMatrix(), {tint, order, castsShadows, shadowStandIn});
}

void MeshRenderer::CopyLookTo(Object& copy) const {
  auto& twin = copy.Add<MeshRenderer>(mesh, materials);
  twin.tint = tint;
  twin.castsShadows = castsShadows;
  twin.shadowStandIn = shadowStandIn;
  twin.order = order;
  twin.SetEnabled(enabled());
  // The twin starts with the same material pointers. Those this renderer owns are copied again, or
  // a later change to one would show on both.
  for (std::size_t i = 0; i < materials.size(); ++i) {
    if (Owns(materials[i])) twin.OwnMaterial(i);
  }
}

}  // namespace dorvent::engine
