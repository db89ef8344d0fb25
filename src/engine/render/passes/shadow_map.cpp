#include "engine/render/passes/shadow_map.h"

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

  gl::Ensure(target_, IVec2(volume.mapSize), gl::Target::Kind::Shadow).Bind();
  gl::Clear(device_, std::nullopt);
  device_.Apply({.blend = false, .depthTest = true, .depthWrite = true, .cullBack = true});
  program_.Use();
  program_.Set("viewProjection", volume.viewProjection);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1, 8);
  device_.Resource<MeshBatcher>().Draw(casters, Vec4(volume.toSun, 0));
  glDisable(GL_POLYGON_OFFSET_FILL);
  return target_->texture();
}

}  // namespace dorvent::engine
