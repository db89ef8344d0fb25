#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/geometry/material.h"
#include "engine/geometry/mesh.h"
#include "engine/render/frustum.h"
#include "engine/render/viewpoint.h"

namespace dorvent::engine {

/// One submesh to draw. It holds its own copy of the material, already tinted.
struct MeshItem {
  MeshPtr mesh;
  std::size_t submesh = 0;
  Mat4 matrix;
  Material material;
  int order = 0;
  float depth = 0;   ///< Of its middle, ahead of the viewpoint.
  float radius = 0;  ///< Of a ball about its middle that holds it.
  bool seen = false;
  bool castsShadow = false;     ///< Into the shadow map, whether it is seen or not.
  bool receivesShadow = false;  ///< It is near enough for that.
};

struct EffectVertex {
  Vec3 position;
  Vec2 uv;
  std::uint32_t color = 0;  ///< Premultiplied.
};

/// A run of unlit, blended, two-sided triangles in world space.
struct EffectItem {
  std::shared_ptr<const Bitmap> texture;
  Submesh range;  ///< Within DrawList::effectIndices.
  int order = 0;
  float depth = 0;
};

/// Everything that one picture shows, in no particular order. Visuals add themselves to it.
struct DrawList {
  struct MeshOptions {
    Color tint;
    int order = 0;
    bool castsShadow = true;
    /// Casts the shadow in place of the mesh while that is out of sight, or small in it: a simpler
    /// solid within it, whose shadow only differs at its edges.
    MeshPtr shadowStandIn;
  };

  DrawList(const Viewpoint& viewpoint, float aspect);

  /// Leaves out what can be neither seen nor seen to cast a shadow. Submeshes beyond the last
  /// material are drawn with that one.
  void AddMesh(const MeshPtr& mesh, std::span<const MaterialPtr> materials, const Mat4& matrix,
               const MeshOptions& options);
  /// Once every mesh is in: leaves out the casters off screen whose shadows could only fall below
  /// the lowest thing seen that receives shadows, since nothing is there to show them.
  void DropCastersBelowReceivers();
  /// Starts the effect that the following strips belong to.
  void BeginEffect(std::shared_ptr<const Bitmap> texture, Vec3 position, int order);
  /// A ribbon through pairs of vertices; two pairs make a quad.
  void AddStrip(std::span<const EffectVertex> pairs);

  float DepthOf(Vec3 point) const { return glm::dot(point - viewpoint.position, forward); }

  Viewpoint viewpoint;
  Vec3 forward;
  Mat4 viewProjection;
  Frustum frustum;
  std::optional<Frustum> shadowFrustum;
  Vec3 shadowReach;  ///< From a caster to the farthest that its shadow is thought to fall.
  float shadowDistance = 0;

  std::vector<MeshItem> meshes;
  std::vector<EffectItem> effects;
  std::vector<EffectVertex> effectVertices;
  std::vector<std::uint32_t> effectIndices;
};

/// The colour for an EffectVertex.
std::uint32_t EffectColor(Color color, Blend blend);

}  // namespace dorvent::engine
