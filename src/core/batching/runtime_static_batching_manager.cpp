/*
 * Bakes controllers as they register, or queues them and later merges their lists into one bake
 * under the manager's own object. Merging lets objects of different controllers share batches.
 */
#include "core/batching/runtime_static_batching_manager.h"

#include "core/batching/runtime_static_batching_controller.h"

namespace dorvent::core {
namespace {

struct ManagerSearch {
  // The search runs when the shared value is first built, and an empty result is kept too.
  Handle<RuntimeStaticBatchingManager> instance = Find<RuntimeStaticBatchingManager>();
};

}  // namespace

Handle<RuntimeStaticBatchingManager> RuntimeStaticBatchingManager::Instance() {
  return Shared<ManagerSearch>().instance;
}

void RuntimeStaticBatchingManager::Register(RuntimeStaticBatchingController& controller) {
  if (executeOnStart) {
    controller.Execute();
  } else {
    pendingControllers.emplace_back(controller);
  }
}

void RuntimeStaticBatchingManager::ExecuteAllPending() {
  Log("Executing {} pending RuntimeStaticBatchingControllers in batch", pendingControllers.size());
  std::vector<Handle<Object>> objects;
  for (const auto& controller : pendingControllers) {
    // A controller may have been destroyed while it waited.
    if (!controller) continue;
    objects.insert(objects.end(), controller->StaticObjects().begin(),
                   controller->StaticObjects().end());
  }
  // Emptied so that the next call does not bake the same controllers again.
  pendingControllers.clear();
  RuntimeStaticBatchingController::Execute(objects, object());
}

void RuntimeStaticBatchingManager::RefreshRoot() {
  if (root) root->Destroy();
  root = NewObject("Combined mesh root").SetParent(&object());
}

}  // namespace dorvent::core
