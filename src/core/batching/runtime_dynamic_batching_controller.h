#pragma once

#include <vector>

#include "core/batching/combine_model.h"
#include "core/managers/singleton_mb.h"

namespace dorvent::core {

/// Merges objects into one mesh for each material, on request. Each merge replaces the last one of
/// that material. Objects with more materials than one are ignored.
class RuntimeDynamicBatchingController final
    : public SingletonMB<RuntimeDynamicBatchingController> {
 public:
  bool dontDestroyOnLoad = false;

  /// Unless `instantly`, the object waits for ApplyPendingChanges.
  void Add(const Object& object, bool instantly);
  void AddRecursive(const Object& object, bool instantly);
  void ApplyPendingChanges();
  void Clear();

 private:
  struct Batch {
    CombineModel model;
    std::vector<Handle<MeshRenderer>> pendingMeshFilters;
  };

  void OnCreate() override;
  Batch& BatchOf(const MaterialPtr& material);
  void ForgetUnloaded();

  std::vector<Batch> combined;
};

}  // namespace dorvent::core
