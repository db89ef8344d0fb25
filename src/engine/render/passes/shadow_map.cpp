#include "engine/render/passes/shadow_map.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/passes/mesh_batcher.h"

namespace dorvent::engine {
namespace {

/// How far toward the sun, beyond the view, something can be and still shade it.
constexpr float kCasterReach = 40;
/// The box's sides are multiples of this, so that a slight turn of the camera leaves them alone.
constexpr float kSizeStep = 4;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 4) in mat3x4 rows;
uniform mat4 viewProjection;
void main() {
  gl_Position = viewProjection * vec4(position * rows, 1.0);
})";

}  // namespace

ShadowVolume ShadowVolume::Around(const Viewpoint& view, float aspect, float distance, Vec3 toSun,
                                  int mapSize) {
  const Quat toLight = glm::inverse(LookRotation(-toSun, kForward));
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
  return {projection * glm::mat4_cast(toLight), mapSize, std::max(texel.x, texel.y)};
}

ShadowMap::ShadowMap(gl::Device& device)
    : device_(device), program_(kVertexShader, "void main() {}") {}

const gl::Texture& ShadowMap::Draw(const DrawList& list, const ShadowVolume& volume) {
  std::vector<const MeshItem*> casters;
  for (const MeshItem& item : list.meshes) {
    if (item.castsShadow) casters.push_back(&item);
  }

  gl::Ensure(target_, IVec2(volume.mapSize), gl::Target::Kind::Shadow).Bind();
  gl::Clear(device_, std::nullopt);
  device_.Apply({.blend = false, .depthTest = true, .depthWrite = true, .cullBack = true});
  program_.Use();
  program_.Set("viewProjection", volume.viewProjection);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1, 8);
  device_.Resource<MeshBatcher>().Draw(casters);
  glDisable(GL_POLYGON_OFFSET_FILL);
  return target_->texture();
}

}  // namespace dorvent::engine
