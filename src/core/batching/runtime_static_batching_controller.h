#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dorvent::core {

/// A group of scenery that never moves. It registers with the manager when it is created, or bakes
/// itself if there is none.
class RuntimeStaticBatchingController final : public Component {
 public:
  /// Why the object should not be batched, or nothing if it may be.
  static std::string CanCombine(const Handle<Object>& object);
  /// Drops the objects that are gone from the list, and bakes the rest under `root`.
  static void Execute(std::vector<Handle<Object>>& objects, Object& root);

  void Execute() { Execute(staticObjects, object()); }
  /// Lists the object and all beneath it that show a mesh.
  void Add(Object& object);
  const std::vector<Handle<Object>>& StaticObjects() const { return staticObjects; }

 private:
  void OnCreate() override;
  void AddInternal(Object& object);

  std::vector<Handle<Object>> staticObjects;
};

}  // namespace dorvent::core
