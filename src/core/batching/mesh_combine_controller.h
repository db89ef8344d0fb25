#pragma once

#include <vector>

#include "core/batching/combine_model.h"

namespace dorvent::engine {
class Object;
}

namespace dorvent::core {

/// Gathers the looks of objects into one growing mesh for each material.
class MeshCombineController final {
 public:
  /// Copies what the object's own renderer shows, where it is now. The object is left as it is.
  void Add(const Object& object);
  void Destroy();

 private:
  CombineModel& ModelOf(const MaterialPtr& material);

  std::vector<CombineModel> combined;
};

}  // namespace dorvent::core
