#include "engine/render/passes/shadow_map.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/passes/mesh_batcher.h"

namespace dorvent::engine {
namespace {

/// How far above the view something can be and still shade it.
constexpr float kCasterReach = 30;
/// The box's sides are multiples of this, so that a slight turn of the camera leaves them alone.
constexpr float kSizeStep = 4;
/// The sine of the least elevation that shadows are cast from.
constexpr float kLowestSun = 0.25f;
/// The side of the blocks that the map is swept in, in texels: the software renderer's tiles.
constexpr int kBlockTexels = 64;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 4) in mat3x4 rows;
uniform mat4 viewProjection;
void main() {
  gl_Position = viewProjection * vec4(position * rows, 1.0);
})";

/// Gives where a point's shadow falls on level ground as x and y, and its depth below that ground
/// as z. The map's texels then line up with the course, whose edges cast shadows without steps.
glm::mat3 AlongSunbeams(Vec3 toSun) {
  const Vec2 slant = Vec2(toSun.x, toSun.z) / toSun.y;
  return {Vec3(1, 0, 0), Vec3(-slant, -1), Vec3(0, 1, 0)};
}

/// Sets the blocks of a map `blocks` a side that the casters could write to, row by row.
void MarkBlocks(std::span<const MeshItem* const> casters, const ShadowVolume& volume, int blocks,
                std::vector<std::uint8_t>& written) {
  written.assign(static_cast<std::size_t>(blocks) * blocks, 0);
  // From the map's clip space to blocks, a texel wider on each side for rounding.
  const float scale = 0.5f * static_cast<float>(volume.mapSize) / kBlockTexels;
  const float margin = 1.0f / kBlockTexels;
  const auto block = [&](float clip, float side) {
    return std::clamp(static_cast<int>(std::floor((clip + 1) * scale + side * margin)), 0,
                      blocks - 1);
  };
  for (const MeshItem* item : casters) {
    const Bounds bounds = item->mesh->bounds.Transformed(volume.viewProjection * item->matrix);
    if (bounds.max.x < -1 || bounds.min.x > 1 || bounds.max.y < -1 || bounds.min.y > 1) continue;
    const int right = block(bounds.max.x, 1);
    const int top = block(bounds.max.y, 1);
    for (int y = block(bounds.min.y, -1); y <= top; ++y) {
      const auto row = written.begin() + static_cast<std::ptrdiff_t>(y) * blocks;
      std::fill(row + block(bounds.min.x, -1), row + right + 1, 1);
    }
  }
}

}  // namespace

ShadowVolume ShadowVolume::Around(const Viewpoint& view, float aspect, float distance, Vec3 toSun,
                                  int mapSize) {
  toSun.y = std::max(toSun.y, kLowestSun);
  const glm::mat3 toLight = AlongSunbeams(toSun);
  Bounds seen;  // In the sun's axes, from the camera.
  for (const float depth : {0.0f, distance}) {
    const Vec2 half = Vec2(aspect, 1) * view.HalfHeightAt(depth);
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
      seen.Include(toLight * (view.rotation * Vec3(half * corner, depth)));
    }
  }

  const Vec3 camera = toLight * view.position;
  const Vec2 size = glm::ceil(Vec2(seen.size()) / kSizeStep + 0.1f) * kSizeStep;
  const Vec2 texel = size / static_cast<float>(mapSize);
  const Vec2 low = glm::round((Vec2(camera + seen.center()) - size * 0.5f) / texel) * texel;
  const Mat4 projection =
      glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y,
                      camera.z + seen.min.z - kCasterReach, camera.z + seen.max.z);
  return {projection * Mat4(toLight), toSun, mapSize, std::max(texel.x, texel.y)};
}

ShadowMap::ShadowMap(gl::Device& device)
    : device_(device), program_(kVertexShader, "void main() {}") {}

const gl::Texture& ShadowMap::Draw(const DrawList& list, const ShadowVolume& volume) {
  std::vector<const MeshItem*> casters;
  for (const MeshItem& item : list.meshes) {
    if (item.castsShadow) casters.push_back(&item);
  }

  const IVec2 size(volume.mapSize);
  const bool fresh = !target_ || target_->size() != size;
  gl::Ensure(target_, size, gl::Target::Kind::Shadow).Bind();
  const int blocks = (volume.mapSize + kBlockTexels - 1) / kBlockTexels;
  program_.Use();
  if (fresh) {
    gl::Clear(device_, std::nullopt);
  } else {
    Sweep(blocks);
  }
  MarkBlocks(casters, volume, blocks, written_);
  device_.Apply({.blend = false, .depthTest = true, .depthWrite = true, .cullBack = true});
  program_.Set("viewProjection", volume.viewProjection);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1, 8);
  device_.Resource<MeshBatcher>().Draw(casters, Vec4(volume.toSun, 0));
  glDisable(GL_POLYGON_OFFSET_FILL);
  return target_->texture();
}

void ShadowMap::Sweep(int blocks) {
  sweepCorners_.clear();
  sweepIndices_.clear();
  const float step = 2.0f * kBlockTexels / static_cast<float>(target_->size().x);
  const auto edge = [&](int block) {
    return std::min(-1 + step * static_cast<float>(block), 1.0f);
  };
  for (int y = 0; y < blocks; ++y) {
    const auto row = written_.begin() + static_cast<std::ptrdiff_t>(y) * blocks;
    for (int x = 0; x < blocks;) {
      if (!row[x]) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < blocks && row[x])
        ++x;
      // A quad on the far plane over the run of blocks.
      const auto corner = static_cast<std::uint32_t>(sweepCorners_.size());
      for (const IVec2& at : {IVec2(first, y), IVec2(x, y), IVec2(first, y + 1), IVec2(x, y + 1)}) {
        sweepCorners_.emplace_back(edge(at.x), edge(at.y), 1);
      }
      sweepIndices_.insert(sweepIndices_.end(),
                           {corner, corner + 1, corner + 2, corner + 2, corner + 1, corner + 3});
    }
  }
  if (sweepIndices_.empty()) return;

  if (!sweep_) {
    sweep_.emplace(gl::Layout{sizeof(Vec3), {{0, 3, 0}}},
                   gl::Layout{sizeof(glm::mat3x4),
                              {{4, 4, 0}, {5, 4, sizeof(Vec4)}, {6, 4, 2 * sizeof(Vec4)}}});
    const glm::mat3x4 inPlace(1);
    sweep_->SetInstances(std::as_bytes(std::span(&inPlace, 1)));
  }
  sweep_->SetVertices(std::as_bytes(std::span(sweepCorners_)));
  sweep_->SetIndices(sweepIndices_);
  device_.Apply({.blend = false, .depthTest = true, .depthWrite = true});
  glDepthFunc(GL_ALWAYS);
  program_.Set("viewProjection", Mat4(1));
  // A clear in all but name, so not counted among what is drawn.
  sweep_->Bind();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sweepIndices_.size()), GL_UNSIGNED_INT,
                 nullptr);
}

}  // namespace dorvent::engine
