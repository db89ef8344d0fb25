#pragma once

#include <span>

#include "engine/geometry/material.h"
#include "engine/geometry/mesh.h"
#include "engine/scene/handle.h"

namespace dorvent::engine {
class MeshRenderer;
}

namespace dorvent::core {

/// The triangles that a renderer draws with one of its materials, in world space and with its tint.
Mesh BakeSurface(const MeshRenderer& renderer, std::size_t submesh);

/// A new root object at the origin, which shows many surfaces of one material as one mesh.
class CombineModel final {
 public:
  explicit CombineModel(MaterialPtr material);

  const MaterialPtr& material() const { return material_; }
  /// False once it has been destroyed, also by the unloading of its scene.
  bool alive() const { return static_cast<bool>(meshRenderer); }

  void Append(const Mesh& surface);
  /// Shows these in place of what it showed.
  void Rebuild(std::span<const Mesh> surfaces);
  void Destroy();

 private:
  MaterialPtr material_;
  Handle<MeshRenderer> meshRenderer;
};

}  // namespace dorvent::core
