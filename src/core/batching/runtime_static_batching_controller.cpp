/*
 * Gathers mesh objects into a list and passes the list to the engine's static batcher. On creation
 * a controller goes to the manager, which may bake it at once or later. Objects added after it was
 * queued are still baked, because the manager reads the list only when it works off its queue.
 */
#include "core/batching/runtime_static_batching_controller.h"

#include "core/batching/runtime_static_batching_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_batch.h"

namespace dorvent::core {

std::string RuntimeStaticBatchingController::CanCombine(const Handle<Object>& object) {
  if (!object || !object->activeSelf()) return "Object is null or inactive";
  // A kinematic body is let through because physics does not move it.
  const auto body = object->GetComponentInParent<RigidBody>();
  if (body && !body->isKinematic()) return "Object has rigidbody in parent that is not kinematic";
  if (object->GetComponentInParent<Animator>()) return "Object is part of an Animator/Animation";
  return {};
}

void RuntimeStaticBatchingController::Execute(std::vector<Handle<Object>>& objects, Object& root) {
  // This shrinks the caller's own list, so the batcher meets no empty handle.
  std::erase_if(objects, [](const Handle<Object>& object) { return !object; });
  BatchStatic(objects, root);
}

void RuntimeStaticBatchingController::Add(Object& object) {
  AddInternal(object);
  for (Object* child : object.children())
    Add(*child);
}

void RuntimeStaticBatchingController::AddInternal(Object& object) {
  if (object.GetComponent<MeshRenderer>()) staticObjects.emplace_back(object);
}

void RuntimeStaticBatchingController::OnCreate() {
  if (const auto manager = RuntimeStaticBatchingManager::Instance()) {
    manager->Register(*this);
  } else {
    Execute();
  }
}

}  // namespace dorvent::core
