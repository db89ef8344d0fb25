#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

namespace dorvent::engine {

/// Draws many meshes in few calls: one that is large or often repeated is instanced from its own
/// buffers, and the rest have the triangles that face the eye moved into world space and drawn
/// together.
///
/// Programs get position, normal, texture coordinate and colour at locations 0 to 3, the three rows
/// of the model matrix at 4 to 6, and the material's colour at 7.
class MeshBatcher final {
  struct Mirror;

 public:
  /// What `Prepare` made of some items, to be drawn by `Submit`.
  struct Batch {
    /// Each mesh's submesh that is drawn as instances, with the items that show it.
    std::vector<std::pair<Mirror*, std::vector<const MeshItem*>>> instanced;
    /// The rest, moved into world space, in the merged buffers of the last `Upload`.
    Submesh merged;
  };

  explicit MeshBatcher(gl::Device& device);

  /// With the program and state that are set, in whatever order is cheapest. `eye` is the point
  /// that they are seen from or, with a w of 0, the direction toward it.
  void Draw(std::span<const MeshItem* const> items, Vec4 eye);

  /// Draws in three steps, so that the work on the CPU can be done while the GPU is still busy
  /// with what came before: prepare every batch, upload once, then submit each batch with its
  /// program and state set. A batch can be submitted only until the next upload.
  Batch Prepare(std::span<const MeshItem* const> items, Vec4 eye);
  void Upload();
  void Submit(const Batch& batch);

  /// Frees the buffers of meshes that are dead, or have not been drawn for a while.
  void DropDead();

 private:
  struct Instance {
    glm::mat3x4 rows;
    Color color;
  };

  struct Face {
    Vec4 plane;  ///< Positive on its outer side.
    std::array<std::uint32_t, 3> corners;
  };

  /// The triangles of one submesh.
  using Piece = std::vector<Face>;

  struct Mirror {
    std::vector<Piece> pieces;
    std::optional<gl::Buffers> buffers;
    /// The items of the current call that show each submesh.
    std::vector<std::vector<const MeshItem*>> users;
  };

  static void Create(std::optional<gl::Buffers>& buffers);
  Mirror& MirrorOf(const MeshPtr& mesh);
  void DrawInstanced(Mirror& mirror, std::span<const MeshItem* const> items);
  void Merge(const MeshItem& item, const Piece& piece, Vec4 eye);

  gl::Device& device_;
  gl::MirrorCache<Mesh, Mirror> mirrors_;
  std::optional<gl::Buffers> merged_;
  std::vector<Vertex> mergedVertices_;
  std::vector<std::uint32_t> mergedIndices_;
  std::vector<std::uint32_t> renumbered_;
  std::vector<Instance> instances_;
};

}  // namespace dorvent::engine
