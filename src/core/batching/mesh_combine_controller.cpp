/*
 * Bakes each drawable submesh of an object into the CombineModel of its material, which is made
 * when first needed. Destroy also empties the list, so that a later Add starts with new models.
 */
#include "core/batching/mesh_combine_controller.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace dorvent::core {

void MeshCombineController::Add(const Object& object) {
  const auto renderer = object.GetComponent<MeshRenderer>();
  if (!renderer || !renderer->mesh || renderer->materials.empty()) return;
  for (std::size_t i = 0; i < renderer->mesh->submeshes.size(); ++i) {
    // Submeshes beyond the last material share it: with two materials, the submesh at index 3
    // takes the one at index 1.
    const MaterialPtr& material = renderer->materials[std::min(i, renderer->materials.size() - 1)];
    if (!material || renderer->mesh->submeshes[i].indexCount == 0) continue;
    ModelOf(material).Append(BakeSurface(*renderer, i));
  }
}

void MeshCombineController::Destroy() {
  for (CombineModel& model : combined)
    model.Destroy();
  combined.clear();
}

CombineModel& MeshCombineController::ModelOf(const MaterialPtr& material) {
  const auto found = std::ranges::find(combined, material, &CombineModel::material);
  return found != combined.end() ? *found : combined.emplace_back(material);
}

}  // namespace dorvent::core
