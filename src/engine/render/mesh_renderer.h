#pragma once

#include <vector>

#include "engine/geometry/material.h"
#include "engine/geometry/mesh.h"
#include "engine/render/visual.h"

namespace dorvent::engine {

/// Shows a mesh at its object's pose. Renderers whose materials differ only in colour share draw
/// calls, whatever their meshes.
class MeshRenderer final : public Visual {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

  MeshPtr mesh;
  std::vector<MaterialPtr> materials;  ///< One for each submesh; the last serves any further ones.
  Color tint;                          ///< Multiplies every material. An alpha below 1 fades it.
  bool castsShadows = true;            ///< Turn it off for the ground and the far backdrop.
  /// Casts the shadow while the mesh is out of sight or small in it: a simpler solid within it,
  /// with one submesh.
  MeshPtr shadowStandIn;

  /// That material, first replaced by a copy unless it already is this renderer's own.
  const MaterialPtr& OwnMaterial(std::size_t index = 0);

  Bounds bounds() const override;
  void AddTo(DrawList& list) const override;
  void CopyLookTo(Object& copy) const override;

 private:
  bool Owns(const MaterialPtr& material) const;

  std::vector<std::weak_ptr<Material>> copies_;
};

}  // namespace dorvent::engine
