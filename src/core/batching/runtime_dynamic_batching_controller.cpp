/*
 * Sorts renderers with exactly one material into batches, each with a CombineModel for that
 * material. Add either rebuilds the model at once or queues the renderer for ApplyPendingChanges.
 * Both paths first drop batches whose model is gone, so that no mesh is given to a destroyed
 * renderer.
 */
#include "core/batching/runtime_dynamic_batching_controller.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace dorvent::core {
namespace {

void Rebuild(CombineModel& model, const std::vector<Handle<MeshRenderer>>& renderers) {
  std::vector<Mesh> surfaces;
  for (const Handle<MeshRenderer>& renderer : renderers) {
    // A queued renderer may have been destroyed, or lost its mesh, before the changes are applied.
    if (!renderer || !renderer->mesh) continue;
    for (std::size_t i = 0; i < renderer->mesh->submeshes.size(); ++i)
      surfaces.push_back(BakeSurface(*renderer, i));
  }
  model.Rebuild(surfaces);
}

}  // namespace

void RuntimeDynamicBatchingController::OnCreate() {
  if (dontDestroyOnLoad) object().KeepAcrossLoads();
}

void RuntimeDynamicBatchingController::Add(const Object& object, bool instantly) {
  const auto renderer = object.GetComponent<MeshRenderer>();
  if (!renderer || renderer->materials.size() != 1) return;
  const MaterialPtr& shared = renderer->materials.front();
  Batch& batch = BatchOf(shared ? shared : renderer->OwnMaterial());
  if (instantly) {
    Rebuild(batch.model, {renderer});
  } else {
    batch.pendingMeshFilters.push_back(renderer);
  }
}

// Goes depth first, parent before children. An object that Add turns away still has its children
// visited.
void RuntimeDynamicBatchingController::AddRecursive(const Object& object, bool instantly) {
  Add(object, instantly);
  for (const Object* child : object.children())
    AddRecursive(*child, instantly);
}

void RuntimeDynamicBatchingController::ApplyPendingChanges() {
  ForgetUnloaded();
  for (Batch& batch : combined) {
    Rebuild(batch.model, batch.pendingMeshFilters);
    batch.pendingMeshFilters.clear();
  }
}

void RuntimeDynamicBatchingController::Clear() {
  for (Batch& batch : combined)
    batch.model.Destroy();
  // Renderers still waiting in a queue are forgotten along with their batches.
  combined.clear();
}

// Use the reference before the next call, which may add or drop batches.
RuntimeDynamicBatchingController::Batch& RuntimeDynamicBatchingController::BatchOf(
    const MaterialPtr& material) {
  ForgetUnloaded();
  const auto found = std::ranges::find_if(
      combined, [&](const Batch& batch) { return batch.model.material() == material; });
  return found != combined.end() ? *found : combined.emplace_back(Batch{CombineModel(material)});
}

// A model is an object of its own and can go with its scene, even when this controller is kept
// across loads.
void RuntimeDynamicBatchingController::ForgetUnloaded() {
  std::erase_if(combined, [](const Batch& batch) { return !batch.model.alive(); });
}

}  // namespace dorvent::core
