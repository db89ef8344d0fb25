#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

namespace dorvent::engine {

/// Draws many meshes in few calls: one that is large or often repeated is instanced from its own
/// buffers, and the rest are moved into world space on the CPU and drawn together.
///
/// Programs get position, normal, texture coordinate and colour at locations 0 to 3, the three rows
/// of the model matrix at 4 to 6, and the material's colour at 7.
class MeshBatcher final {
 public:
  explicit MeshBatcher(gl::Device& device);

  /// With the program and state that are set, in whatever order is cheapest.
  void Draw(std::span<const MeshItem* const> items);
  void DropDead() { mirrors_.DropDead(); }

 private:
  struct Instance {
    glm::mat3x4 rows;
    Color color;
  };

  /// A submesh with only the vertices that it uses.
  struct Piece {
    std::vector<std::uint32_t> vertices;  ///< Indices into the mesh's.
    std::vector<std::uint32_t> indices;   ///< Into `vertices`.
  };

  struct Mirror {
    std::vector<Piece> pieces;
    std::optional<gl::Buffers> buffers;
    /// The items of the current call that show each submesh.
    std::vector<std::vector<const MeshItem*>> users;
  };

  static void Create(std::optional<gl::Buffers>& buffers);
  Mirror& MirrorOf(const MeshPtr& mesh);
  void DrawInstanced(Mirror& mirror, std::span<const MeshItem* const> items);
  void Merge(const MeshItem& item, const Piece& piece);
  void DrawMerged();

  gl::Device& device_;
  gl::MirrorCache<Mesh, Mirror> mirrors_;
  std::optional<gl::Buffers> merged_;
  std::vector<Vertex> mergedVertices_;
  std::vector<std::uint32_t> mergedIndices_;
  std::vector<Instance> instances_;
};

}  // namespace dorvent::engine
