#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dorvent::core {

class RuntimeStaticBatchingController;

/// Decides when groups of static scenery are baked: each as it comes, or all together. It outlives
/// its scene.
class RuntimeStaticBatchingManager final : public Component {
 public:
  /// Searched for only once in a run, whether or not there is one then.
  static Handle<RuntimeStaticBatchingManager> Instance();

  bool executeOnStart = true;
  Handle<Object> root;

  void Register(RuntimeStaticBatchingController& controller);
  void ExecuteAllPending();
  /// Replaces `root` with a new, empty child.
  void RefreshRoot();

 private:
  void OnStart() override { object().KeepAcrossLoads(); }

  std::vector<Handle<RuntimeStaticBatchingController>> pendingControllers;
};

}  // namespace dorvent::core
