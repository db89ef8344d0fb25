/*
 * Draws mesh items in as few calls as it can. Prepare groups them by mesh and submesh: groups with
 * many triangles become instances, and the rest are culled, moved into world space and appended to
 * lists shared by the batches prepared since the last Upload. Upload sends those lists to the GPU
 * and empties them, and Submit then draws a batch's instances and its own range of the merged
 * indices. A cached Mirror for each mesh keeps triangle planes, buffers for instancing, and lists
 * of users that are empty between calls.
 */
#include "engine/render/passes/mesh_batcher.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <glm/gtc/matrix_inverse.hpp>

namespace dorvent::engine {
namespace {

/// Moving this many triangles on the CPU costs about as much as one more draw call.
constexpr std::size_t kTrianglesWorthACall = 2500;
constexpr std::uint32_t kUnused = ~0u;
/// Meshes that have not been drawn for this long, about two seconds, are mirrored again when they
/// are, as are the bitmaps of the GL device.
constexpr int kIdleFramesKept = 120;

bool IsMirrored(const MeshItem& item) {
  return glm::determinant(glm::mat3(item.matrix)) < 0;
}

/// Multiplies packed colours, channel by channel.
std::uint32_t Modulate(std::uint32_t a, std::uint32_t b) {
  // Adding 1 to b makes a shift by 8 exact at full white: 255 by 255 gives 255 * 256 >> 8 = 255,
  // and 200 by 128 gives 100.
  std::uint32_t product = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    product |= ((a >> shift & 255) * ((b >> shift & 255) + 1) >> 8) << shift;
  }
  return product;
}

}  // namespace

MeshBatcher::MeshBatcher(gl::Device& device) : device_(device) {
  Create(merged_);
  // Merged vertices already hold world positions and final colours, so the one instance they are
  // drawn with must change nothing.
  const Instance inPlace{glm::mat3x4(1), kWhite};
  merged_->SetInstances(std::as_bytes(std::span(&inPlace, 1)));
}

void MeshBatcher::Create(std::optional<gl::Buffers>& buffers) {
  buffers.emplace(gl::Layout{sizeof(Vertex),
                             {{0, 3, offsetof(Vertex, position)},
                              {1, 3, offsetof(Vertex, normal)},
                              {2, 2, offsetof(Vertex, uv)},
                              {3, 4, offsetof(Vertex, color), gl::Attribute::Type::UnitByte}}},
                  gl::Layout{sizeof(Instance),
                             {{4, 4, 0},
                              {5, 4, sizeof(Vec4)},
                              {6, 4, 2 * sizeof(Vec4)},
                              {7, 4, offsetof(Instance, color)}}});
}

void MeshBatcher::Draw(std::span<const MeshItem* const> items, Vec4 eye) {
  const Batch batch = Prepare(items, eye);
  Upload();
  Submit(batch);
}

MeshBatcher::Batch MeshBatcher::Prepare(std::span<const MeshItem* const> items, Vec4 eye) {
  Batch batch;
  batch.merged.firstIndex = static_cast<std::uint32_t>(mergedIndices_.size());
  std::vector<std::pair<Mirror*, std::size_t>> groups;
  for (const MeshItem* item : items) {
    Mirror& mirror = MirrorOf(item->mesh);
    if (IsMirrored(*item)) {  // Only merging can turn its triangles round.
      Merge(*item, mirror.pieces[item->submesh], eye);
      continue;
    }
    auto& users = mirror.users[item->submesh];
    if (users.empty()) groups.emplace_back(&mirror, item->submesh);
    users.push_back(item);
  }

  for (const auto& [mirror, submesh] : groups) {
    auto& users = mirror->users[submesh];
    const Piece& piece = mirror->pieces[submesh];
    // Five copies of 500 triangles reach 2500 and are instanced, while four are merged; a lone
    // submesh of 3000 is instanced too.
    if (users.size() * piece.size() >= kTrianglesWorthACall) {
      batch.instanced.emplace_back(mirror, std::exchange(users, {}));
    } else {
      for (const MeshItem* item : users)
        Merge(*item, piece, eye);
      // The next Prepare takes an empty list as the sign of a new group, so neither branch may
      // leave items behind.
      users.clear();
    }
  }
  batch.merged.indexCount =
      static_cast<std::uint32_t>(mergedIndices_.size()) - batch.merged.firstIndex;
  return batch;
}

void MeshBatcher::Upload() {
  if (mergedIndices_.empty()) return;
  merged_->SetVertices(std::as_bytes(std::span(mergedVertices_)));
  merged_->SetIndices(mergedIndices_);
  // Emptying the lists makes the next batch's firstIndex start at 0 again, in step with the
  // buffers that the next upload replaces.
  mergedVertices_.clear();
  mergedIndices_.clear();
}

void MeshBatcher::Submit(const Batch& batch) {
  for (const auto& [mirror, items] : batch.instanced)
    DrawInstanced(*mirror, items);
  if (batch.merged.indexCount > 0) device_.Draw(*merged_, batch.merged);
}

void MeshBatcher::DropDead() {
  mirrors_.DropDead(kIdleFramesKept);
}

MeshBatcher::Mirror& MeshBatcher::MirrorOf(const MeshPtr& mesh) {
  Mirror& mirror = mirrors_[mesh];
  // The planes are worked out once, so later changes to the mesh's vertices are not seen while its
  // mirror is kept.
  if (!mirror.pieces.empty()) return mirror;
  mirror.users.resize(mesh->submeshes.size());
  for (const Submesh& submesh : mesh->submeshes) {
    Piece& piece = mirror.pieces.emplace_back();
    const auto indices = std::span(mesh->indices).subspan(submesh.firstIndex, submesh.indexCount);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const auto corner = [&](int n) { return mesh->vertices[indices[i + n]].position; };
      const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      piece.push_back(
          {{normal, -glm::dot(normal, corner(0))}, {indices[i], indices[i + 1], indices[i + 2]}});
    }
  }
  return mirror;
}

void MeshBatcher::DrawInstanced(Mirror& mirror, std::span<const MeshItem* const> items) {
  const Mesh& mesh = *items.front()->mesh;
  if (!mirror.buffers) {
    Create(mirror.buffers);
    mirror.buffers->SetVertices(std::as_bytes(std::span(mesh.vertices)));
    mirror.buffers->SetIndices(mesh.indices);
  }
  instances_.clear();
  for (const MeshItem* item : items) {
    // The transpose turns the matrix's rows into columns, and mat3x4 keeps the first three,
    // dropping the constant last row.
    instances_.push_back({glm::mat3x4(glm::transpose(item->matrix)), item->material.color});
  }
  mirror.buffers->SetInstances(std::as_bytes(std::span(instances_)));
  device_.Draw(*mirror.buffers, mesh.submeshes[items.front()->submesh],
               static_cast<int>(items.size()));
}

// Culls in the mesh's own space, where the planes are, so that only the eye has to be transformed.
// An eye with a w of 0 cancels both the translation and the plane's offset, which leaves a test of
// direction alone.
void MeshBatcher::Merge(const MeshItem& item, const Piece& piece, Vec4 eye) {
  const Mat4 toLocal = glm::affineInverse(item.matrix);
  const Vec4 localEye = toLocal * eye;
  const glm::mat3 normalMatrix = glm::transpose(glm::mat3(toLocal));
  const std::uint32_t color = item.material.color.Packed();
  const std::size_t start = mergedIndices_.size();
  renumbered_.assign(item.mesh->vertices.size(), kUnused);
  for (const Face& face : piece) {
    if (glm::dot(face.plane, localEye) < 0) continue;
    for (const std::uint32_t index : face.corners) {
      // Corners that share an index are copied once: a quad of two such triangles adds four
      // vertices and six indices.
      if (renumbered_[index] == kUnused) {
        renumbered_[index] = static_cast<std::uint32_t>(mergedVertices_.size());
        const Vertex& vertex = item.mesh->vertices[index];
        mergedVertices_.push_back({Vec3(item.matrix * Vec4(vertex.position, 1)),
                                   normalMatrix * vertex.normal, vertex.uv,
                                   color == ~0u ? vertex.color : Modulate(vertex.color, color)});
      }
      mergedIndices_.push_back(renumbered_[index]);
    }
  }
  // Reversing the whole run turns each triangle round and keeps its corners together: 0 1 2 3 4 5
  // becomes 5 4 3 2 1 0.
  if (IsMirrored(item)) std::ranges::reverse(std::span(mergedIndices_).subspan(start));
}

}  // namespace dorvent::engine
